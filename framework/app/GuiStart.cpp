/*
 * Constructs the QApplication while descriptor 2 points at a file in memory, so that Qt's start-up
 * messages can be replayed or condensed into one line. AfxStartGuiApplication fills the state
 * shared through Held(), redirects, installs OnStartMessage and runs the constructor. On success
 * the handler is put back and the captured text goes to the real standard error. On a fatal
 * message OnStartMessage releases the capture itself, prints a summary and exits, so the
 * constructor does not return.
 */
#include "framework/app/GuiStart.h"

#include <QByteArray>
#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Standard error while the platform starts: a file in memory, and the real one kept aside.
struct HeldBack {
    int saved = -1;
    int capture = -1;
    std::string exeName;
    QtMessageHandler previous = nullptr;
};

// A Qt message handler is a plain function without a user argument, so OnStartMessage has to reach
// its state through this static.
HeldBack& Held() {
    static HeldBack held;
    return held;
}

void HoldBackStderr() {
    HeldBack& held = Held();
    // Anything still buffered was written before the switch and belongs to the real descriptor.
    std::fflush(stderr);
    held.capture = ::memfd_create("startup-messages", MFD_CLOEXEC);
    // Without the memory file nothing is redirected, and the negative capture makes ReleaseStderr
    // return an empty text.
    if (held.capture < 0) return;
    held.saved = ::dup(STDERR_FILENO);
    ::dup2(held.capture, STDERR_FILENO);
}

// Gives standard error back and returns what was written to it meanwhile.
std::string ReleaseStderr() {
    HeldBack& held = Held();
    std::string text;
    if (held.capture < 0) return text;
    // Buffered text has to reach the memory file before descriptor 2 is switched back.
    std::fflush(stderr);
    ::dup2(held.saved, STDERR_FILENO);
    ::close(held.saved);
    char buffer[4096];
    for (off_t at = 0;;) {
        // pread starts at its own offset 0, although the writes left the file position at the end.
        const ssize_t n = ::pread(held.capture, buffer, sizeof buffer, at);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    ::close(held.capture);
    held.capture = held.saved = -1;
    return text;
}

// What Qt said of each platform plugin it tried: "xcb: could not connect".
std::string PluginsTried(const std::string& messages) {
    std::string tried;
    const std::pair<std::string_view, std::string_view> kinds[] = {
        {"Could not load the Qt platform plugin \"", "could not connect"},
        {"Could not find the Qt platform plugin \"", "plugin not installed"},
    };
    for (const auto& [prefix, meaning] : kinds) {
        // Results are grouped by kind, not by the order in the messages: load failures come before
        // missing plugins.
        for (std::size_t at = messages.find(prefix); at != std::string::npos;
             at = messages.find(prefix, at + 1)) {
            const std::size_t from = at + prefix.size();
            const std::size_t to = messages.find('"', from);
            if (to == std::string::npos) break;
            tried += (tried.empty() ? "" : ", ") + messages.substr(from, to - from) + ": " +
                     std::string(meaning);
        }
    }
    return tried.empty() ? "no Qt platform plugin could start" : tried;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::string(name) + " is not set";
    return std::string(name) + "=" + value;
}

void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    HeldBack& held = Held();
    if (type != QtFatalMsg) {
        if (held.previous != nullptr) {
            held.previous(type, context, text);
        } else {
            // During start-up this lands in the memory file, where PluginsTried later looks for
            // it.
            std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
        }
        return;
    }
    // Qt gave up on every platform and would abort now.
    const std::string messages = ReleaseStderr();
    std::fprintf(stderr, "%s: cannot open a window: no display to show it on (%s; %s, %s)\n",
                 held.exeName.c_str(), PluginsTried(messages).c_str(),
                 Variable("DISPLAY").c_str(), Variable("WAYLAND_DISPLAY").c_str());
    // _exit flushes no stdio buffers, so the line has to be pushed out here.
    std::fflush(stderr);
    ::_exit(1);
}

}  // namespace

std::unique_ptr<QApplication> AfxStartGuiApplication(int& argc, char** argv,
                                                     const std::string& exeName) {
    HeldBack& held = Held();
    held.exeName = exeName;
    HoldBackStderr();
    held.previous = qInstallMessageHandler(OnStartMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(held.previous);
    const std::string messages = ReleaseStderr();
    std::fwrite(messages.data(), 1, messages.size(), stderr);
    return application;
}
