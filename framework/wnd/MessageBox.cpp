#include "framework/wnd/MessageBox.h"

#include "framework/base/QtText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>
#include <utility>

namespace {

MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

int ShowQtMessageBox(const MessageBoxCall& call, QWidget* owner) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        // No GUI (a command-line tool): the text still reaches the user.
        std::fprintf(stderr, "%s\n", call.text.c_str());
        return IDOK;
    }
    QMessageBox box(QMessageBox::NoIcon, ToQString(call.caption), ToQString(call.text),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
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
