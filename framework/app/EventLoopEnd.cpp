#include "framework/app/EventLoopEnd.h"

#include "framework/wnd/MainWnd.h"
#include "framework/wnd/Wnd.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> g_loopGuarded{false};
// The signal handler's one way to the loop: a byte per signal, read by a notifier.
int g_wakeUp[2] = {-1, -1};

// Registered after the application object exists, so it runs before that object's destructor
// when the process ends through exit().
void EndWithoutTearingDown() {
    if (!g_loopGuarded.load()) return;
    std::fflush(nullptr);
    ::_exit(1);
}

void OnSignal(int number) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_wakeUp[1], &byte, 1);
    errno = saved;
}

bool OpenWakeUp() {
    if (g_wakeUp[0] >= 0) return true;
    if (::pipe2(g_wakeUp, O_CLOEXEC | O_NONBLOCK) == 0) return true;
    g_wakeUp[0] = g_wakeUp[1] = -1;
    return false;
}

void DrainWakeUp() {
    unsigned char bytes[64];
    while (::read(g_wakeUp[0], bytes, sizeof bytes) > 0) {
    }
}

bool CloseModalWindows() {
    bool closed = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isModal()) {
            window->close();
            closed = true;
        }
    }
    return closed;
}

// Once every dialog's own loop has ended, the quit command runs in the main loop, as the menu
// would run it; until then each round closes what is still open.
void QuitWhenNoModalLoop(UINT command) {
    const bool closed = CloseModalWindows();
    if (closed || QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(0, qApp, [command] { QuitWhenNoModalLoop(command); });
        return;
    }
    if (CWnd* main = AfxGetMainWnd()) main->OnCmdMsg(command, nullptr);
}

}  // namespace

CEventLoopGuard::CEventLoopGuard(UINT quitCommand) : m_quitCommand(quitCommand) {
    static const bool registered = std::atexit(EndWithoutTearingDown) == 0;
    (void)registered;
    if (OpenWakeUp()) {
        m_notifier = std::make_unique<QSocketNotifier>(g_wakeUp[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                         [this] { OnQuitSignal(); });
        struct sigaction action = {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < std::size(kQuitSignals); ++i) {
            ::sigaction(kQuitSignals[i], &action, &m_previous[i]);
        }
    }
    g_loopGuarded = true;
}

CEventLoopGuard::~CEventLoopGuard() {
    g_loopGuarded = false;
    if (m_notifier == nullptr) return;
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i) {
        ::sigaction(kQuitSignals[i], &m_previous[i], nullptr);
    }
    m_notifier.reset();
    DrainWakeUp();
}

void CEventLoopGuard::OnQuitSignal() {
    DrainWakeUp();
    QuitWhenNoModalLoop(m_quitCommand);
}
