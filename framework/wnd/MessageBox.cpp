#include "framework/wnd/MessageBox.h"

#include "framework/base/QtText.h"
#include "framework/wnd/OwnCaption.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <utility>

namespace {

// A title bar holds the window's icon and up to three buttons beside the caption, each about
// as wide as the bar is high, and a little room at both ends.
constexpr int kTitleBarItems = 4;
constexpr int kTitleBarPadding = 24;

// A caption and a close box, whoever draws the frame: no minimize or maximize button.
constexpr Qt::WindowFlags kBoxFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

// The narrowest box that shows the whole caption in a title bar, measured with the bold
// title-bar font.
int CaptionWidth(const QString& caption) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int barHeight = metrics.height() + metrics.height() / 2;
    return metrics.horizontalAdvance(caption) + kTitleBarItems * barHeight + kTitleBarPadding;
}

// QMessageBox indents its text with a spacer column and the label's own indent; here the text
// stands at the box's margin, and it is at least as wide as the caption needs (the box sizes
// itself from its text when it is shown).
void PlaceText(QMessageBox& box, const QString& caption) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (grid == nullptr || label == nullptr) return;
    for (int i = grid->count() - 1; i >= 0; --i) {
        if (grid->itemAt(i)->spacerItem() != nullptr) delete grid->takeAt(i);
    }
    grid->removeWidget(label);
    grid->addWidget(label, 0, 0, 1, grid->columnCount());
    label->setIndent(0);
    label->setContentsMargins(0, 0, 0, 0);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    const QMargins margins = grid->contentsMargins();
    label->setMinimumWidth(CaptionWidth(caption) - margins.left() - margins.right());
}

int ShowQtMessageBox(const MessageBoxCall& call, QWidget* owner) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        // No GUI (a command-line tool): the text still reaches the user.
        std::fprintf(stderr, "%s\n", call.text.c_str());
        return IDOK;
    }
    const QString caption = ToQString(call.caption);
    QMessageBox box(QMessageBox::NoIcon, caption, QString(), QMessageBox::Ok, owner, kBoxFrame);
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(call.text));
    // Some platform themes put an icon on the standard buttons, and most put them at the right.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    if (auto* buttons = box.findChild<QDialogButtonBox*>()) buttons->setCenterButtons(true);
    PlaceText(box, caption);
    AfxAddOwnCaption(box);
    box.exec();
    return IDOK;
}

}  // namespace

MessageBoxHook AfxSetMessageBoxHook(MessageBoxHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

int ShowMessageBox(const MessageBoxCall& call, QWidget* ownerWidget) {
    if (Hook()) return Hook()(call);
    return ShowQtMessageBox(call, ownerWidget);
}
