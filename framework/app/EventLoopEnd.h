#pragma once
// How the application's event loop ends other than by the user's own quit.
//
// A display that goes away: Qt's X11 and Wayland platforms say so in one line and end the
// process with exit(1) from inside the event loop. That would run the destructors of static
// objects (the application object, and with it frames and views) with the loop still on the
// stack. While the guard stands, the process ends there at once with status 1 instead, tearing
// nothing down.
//
// SIGTERM, SIGINT and SIGHUP: while the guard stands, each closes the open modal dialogs and
// boxes and then routes the quit command through the main window, as the menu's quit does, so
// that the loop ends normally: settings written once, exit status 0.

#include "framework/base/AfxTypes.h"

#include <csignal>
#include <iterator>
#include <memory>

class QSocketNotifier;

class CEventLoopGuard {
public:
    // The signals that close the program as its quit command does.
    static constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

    // `quitCommand` is the command id routed through the main window on a quit signal.
    explicit CEventLoopGuard(UINT quitCommand);
    ~CEventLoopGuard();
    CEventLoopGuard(const CEventLoopGuard&) = delete;
    CEventLoopGuard& operator=(const CEventLoopGuard&) = delete;

private:
    void OnQuitSignal();

    UINT m_quitCommand;
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previous[std::size(kQuitSignals)] = {};
};
