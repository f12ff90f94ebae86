/*
 * Starts a program with a changed copy of this process's environment and collects its exit status
 * and both output streams. The argument and environment arrays are built before the fork, so the
 * child only redirects its output and calls execve. The parent drains both pipes to their ends and
 * only then waits for the child, which could otherwise block on a full pipe and never exit.
 */
#include "tests/support/ProgramRun.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace {

std::vector<std::string> ChangedEnvironment(const EnvironmentChanges& changes) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        // A variable named in the changes is left out here whether it is to be set or removed; the
        // second loop adds back those with a value, so no name appears twice.
        if (changes.find(name) == changes.end()) variables.push_back(variable);
    }
    for (const auto& [name, value] : changes) {
        if (value) variables.push_back(name + "=" + *value);
    }
    return variables;
}

void CloseBoth(const int (&pipeEnds)[2]) {
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

// Reads both pipes to their ends, so neither side of the child blocks.
void Drain(int outFd, int errFd, ProgramRun& run) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) break;
        for (int k = 0; k < 2; ++k) {
            // A hang-up sets revents too, so the read below gets to see the end of the stream.
            if (fds[k].fd < 0 || fds[k].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[k]->append(buffer, static_cast<std::size_t>(n));
            } else {
                ::close(fds[k].fd);
                // poll skips negative descriptors, so the finished pipe is ignored while the other
                // is still read.
                fds[k].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

ProgramRun RunProgram(const std::string& binary, const std::vector<std::string>& args,
                      const EnvironmentChanges& changes) {
    std::vector<std::string> variables = ChangedEnvironment(changes);
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    // These pointers lead into the strings of variables, which must stay unchanged until execve.
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    int outPipe[2];
    int errPipe[2];
    if (::pipe(outPipe) != 0) return {};
    if (::pipe(errPipe) != 0) {
        CloseBoth(outPipe);
        return {};
    }
    const pid_t child = ::fork();
    if (child < 0) {
        CloseBoth(outPipe);
        CloseBoth(errPipe);
        return {};
    }
    if (child == 0) {
        ::dup2(outPipe[1], STDOUT_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        ::execve(binary.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    // With the parent's write ends closed, the pipes end when the child's side closes them.
    ProgramRun run;
    Drain(outPipe[0], errPipe[0], run);
    int status = 0;
    ::waitpid(child, &status, 0);
    // An exit with 3 gives 3, death by signal 9 gives 137, and a failed execve shows as 127.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}
