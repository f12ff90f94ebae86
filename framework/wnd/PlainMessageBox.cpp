#include "framework/wnd/PlainMessageBox.h"

#include "framework/access/AccessibleMaker.h"
#include "framework/access/AccessibleNotice.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A text wider than this part of the screen wraps, as a classic box does.
constexpr int kTextScreenShare = 3;  // one in three: a third of the screen
constexpr int kMinTextWrapWidth = 240;
// A title bar holds the window's icon and up to three buttons beside the caption, each about
// as wide as the bar is high, and a little room at both ends.
constexpr int kTitleBarItems = 4;
constexpr int kTitleBarPadding = 24;

int WrapWidth(const QWidget& owner) {
    const QScreen* screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    return std::max(kMinTextWrapWidth, screenWidth / kTextScreenShare);
}

QLabel* MakeLabel(const QString& text, QWidget& box) {
    auto* label = new QLabel(&box);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setIndent(0);
    label->setMargin(0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    const int wrap = WrapWidth(box);
    if (label->sizeHint().width() > wrap) {
        label->setWordWrap(true);
        label->setFixedWidth(wrap);
    }
    return label;
}

QPushButton* MakeOkButton(QDialog& box) {
    // Qt's own text of the standard OK button, in the language of its loaded translation.
    auto* button = new QPushButton(QCoreApplication::translate("QPlatformTheme", "OK"), &box);
    button->setIcon(QIcon());
    button->setDefault(true);
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, &box, &QDialog::accept);
    return button;
}

}  // namespace

PlainMessageBox::PlainMessageBox(const QString& caption, const QString& text, QWidget* owner)
    : QDialog(owner) {
    setWindowTitle(caption);
    setModal(true);
    m_label = MakeLabel(text, *this);
    m_button = MakeOkButton(*this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_button);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addLayout(buttons);
    // Not resizable, as any message box: its size is that of its text, or of its caption.
    const QSize hint = sizeHint();
    setFixedSize(std::max(hint.width(), CaptionWidth(caption)), hint.height());

    BindAccessibleMaker(*this, [](QWidget* widget) {
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    });
}

int PlainMessageBox::CaptionWidth(const QString& caption) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int barHeight = metrics.height() + metrics.height() / 2;
    return metrics.horizontalAdvance(caption) + kTitleBarItems * barHeight + kTitleBarPadding;
}

void PlainMessageBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    AfxNotifyAccessible(this, QAccessible::Alert);
}
