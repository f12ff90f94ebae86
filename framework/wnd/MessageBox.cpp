#include "framework/wnd/MessageBox.h"

#include "framework/base/QtText.h"
#include "framework/wnd/PlainMessageBox.h"

#include <QApplication>
#include <QCoreApplication>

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
    PlainMessageBox box(ToQString(call.caption), ToQString(call.text), owner);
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
