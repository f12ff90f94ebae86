// Application-wide state of the framework: main window, application title, test hooks, and
// the services of AfxApp.h.

#include "framework/AfxApp.h"
#include "framework/ControlBar.h"
#include "framework/PostedMessage.h"
#include "framework/QtText.h"
#include "framework/Wnd.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace {

// The two pointers are borrowed: nothing here deletes their objects, and the getters hand out
// whatever was set last.
struct AfxState {
    CWnd* mainWnd = nullptr;
    CCmdTarget* appTarget = nullptr;
    std::string appTitle;
    MessageBoxHook messageBoxHook;
    PostHook postHook;
    BarCreateHook barCreateHook;
};

// The state is built on the first call, so it is ready even for code that runs during static
// initialization.
AfxState& State() {
    static AfxState state;
    return state;
}

int ShowQtMessageBox(const MessageBoxCall& call) {
    // A message box needs a QApplication. With a plain QCoreApplication, or no instance, the cast
    // yields null, and the caller gets IDOK without anyone being asked.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        // No GUI (a command-line tool): the text still reaches the user.
        std::fprintf(stderr, "%s\n", call.text.c_str());
        return IDOK;
    }
    QWidget* owner = call.owner ? call.owner->GetWidget() : nullptr;
    QMessageBox box(QMessageBox::NoIcon, ToQString(call.caption), ToQString(call.text),
                    QMessageBox::Ok, owner);
    // Otherwise Qt may take a text that contains tags for rich text and hide them.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return IDOK;
}

}  // namespace

QEvent::Type PostedMessageEvent::Type() {
    // Each registration yields a new number, so the static keeps one type for the whole run.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool PostToWindow(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam) {
    QWidget* widget = target ? target->GetWidget() : nullptr;
    if (widget == nullptr) target = nullptr;
    // The hook only observes: it also sees a post that cannot be delivered, with a null target,
    // and delivery goes on after it.
    if (State().postHook) State().postHook(PostedMessage{target, message, wParam, lParam});
    if (widget == nullptr) return false;
    // Qt's queue takes ownership of the event and deletes it, so it must come from the heap. The
    // call returns before the message is handled.
    QCoreApplication::postEvent(widget, new PostedMessageEvent(message, wParam, lParam));
    return true;
}

int ShowMessageBox(const MessageBoxCall& call) {
    // Unlike the post hook, this one replaces the action, and its return value becomes the user's
    // answer.
    if (State().messageBoxHook) return State().messageBoxHook(call);
    return ShowQtMessageBox(call);
}

CWnd* AfxGetMainWnd() {
    return State().mainWnd;
}

void AfxSetMainWnd(CWnd* wnd) {
    State().mainWnd = wnd;
}

CCmdTarget* AfxGetAppTarget() {
    return State().appTarget;
}

void AfxSetAppTarget(CCmdTarget* target) {
    State().appTarget = target;
}

void AfxSetAppTitle(std::string_view title) {
    State().appTitle = std::string(title);
}

const std::string& AfxGetAppTitle() {
    return State().appTitle;
}

MessageBoxHook AfxSetMessageBoxHook(MessageBoxHook hook) {
    // The previous hook goes back to the caller, who can restore it later; an empty hook brings
    // the Qt box back.
    return std::exchange(State().messageBoxHook, std::move(hook));
}

PostHook AfxSetPostHook(PostHook hook) {
    return std::exchange(State().postHook, std::move(hook));
}

BarCreateHook AfxSetBarCreateHook(BarCreateHook hook) {
    return std::exchange(State().barCreateHook, std::move(hook));
}

bool CControlBar::CreationAllowed(UINT id) {
    // Without a hook every bar may be created.
    return !State().barCreateHook || State().barCreateHook(id);
}

int AfxMessageBox(std::string_view text, UINT type, UINT /*helpContext*/) {
    return ShowMessageBox(MessageBoxCall{std::string(text), AfxGetAppTitle(), type,
                                         AfxGetMainWnd()});
}

bool AfxPostToMainWnd(UINT message, WPARAM wParam, LPARAM lParam) {
    return PostToWindow(AfxGetMainWnd(), message, wParam, lParam);
}
