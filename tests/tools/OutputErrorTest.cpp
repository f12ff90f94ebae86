// Write errors on standard output, for every output mode of both programs: the real binaries
// run with standard output on a full device (a node made in a temporary folder), on a pipe
// whose reader is gone, or closed. Each must end with one line and exit status 2.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// Starts one of two binaries in a child process with a chosen standard output and compares its
// exit status and whole standard error with one expected line. Each row of the table names the
// program, its arguments and the target; OpenTarget turns the target into a descriptor, RunProgram
// puts it in place of the child's standard output, and the test builds the expected line from the
// program's name and the row's message. A descriptor of -1 means closed output and -2 a target
// that could not be made. The fixture keeps its descriptor open until TearDown.
enum class Program { Solve, Gui };
enum class Target { FullDevice, PipeWithoutReader, Closed };

// -1 is no exit status a child can return, so a run that never started fails the status check.
struct Outcome {
    int status = -1;
    std::string err;
};

// Where standard output goes in the child; -1 closes it.
struct StdoutSetup {
    int fd = -1;
};

Outcome RunProgram(const char* binary, const std::vector<std::string>& args, StdoutSetup setup) {
    // The entries point into args' own strings, which have to outlive the execv in the child; the
    // closing null ends the array.
    std::vector<char*> argv{const_cast<char*>(binary)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    int errPipe[2];
    if (::pipe(errPipe) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errPipe[1], STDERR_FILENO);
        if (setup.fd >= 0) ::dup2(setup.fd, STDOUT_FILENO);
        else ::close(STDOUT_FILENO);
        ::execv(binary, argv.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    Outcome outcome;
    char buffer[4096];
    // Reads to the end before waitpid: a child that fills the pipe would otherwise block while the
    // parent waits for it. The end comes only because the parent closed its own writing end above.
    for (ssize_t n; (n = ::read(errPipe[0], buffer, sizeof buffer)) > 0;) outcome.err.append(buffer, n);
    ::close(errPipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A death by signal is kept apart from the expected 2: SIGPIPE (13) would give 141, while a
    // failed execv shows as 127.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

struct WriteErrorCase {
    const char* name;
    Program program;
    std::vector<std::string> args;
    Target target;
    const char* message;
};

void PrintTo(const WriteErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteError : public ::testing::TestWithParam<WriteErrorCase> {
protected:
    // The descriptor standard output gets, or -1 to close it; skips where it cannot be made.
    int OpenTarget(Target target) {
        switch (target) {
            case Target::FullDevice: {
                const std::string path = m_dir.filePath("full").toStdString();
                if (::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0) return -2;
                m_fd = ::open(path.c_str(), O_WRONLY);
                return m_fd;
            }
            // The reading end is closed before the fork, so the child does not inherit it and its
            // write to the pipe raises SIGPIPE, or fails with EPIPE where that signal is ignored.
            case Target::PipeWithoutReader: {
                int ends[2];
                if (::pipe(ends) != 0) return -2;
                ::close(ends[0]);
                m_fd = ends[1];
                return m_fd;
            }
            case Target::Closed:
                return -1;
        }
        return -2;
    }
    void TearDown() override {
        if (m_fd >= 0) ::close(m_fd);
    }

    QTemporaryDir m_dir;
    int m_fd = -1;
};

TEST_P(WriteError, IsReportedInOneLineWithExitStatusTwo) {
    const WriteErrorCase& c = GetParam();
    // Checked before OpenTarget, so that missing rights skip the test while a -2 after it counts
    // as a failure.
    if (c.target == Target::FullDevice && ::geteuid() != 0) GTEST_SKIP() << "mknod needs root";
    const int fd = OpenTarget(c.target);
    ASSERT_NE(fd, -2) << "could not make the target";
    const char* binary = c.program == Program::Solve ? RAVO_SOLVE_BINARY : RAVO_BINARY;
    const char* name = c.program == Program::Solve ? "ravo-solve" : "ravo";
    const Outcome outcome = RunProgram(binary, c.args, StdoutSetup{fd});
    EXPECT_EQ(outcome.status, 2);
    // The whole text is compared, so a second line or a repeated message fails too.
    EXPECT_EQ(outcome.err, std::string(name) + ": cannot write output: " + c.message + "\n");
}

// The system's texts for ENOSPC, EPIPE and EBADF, compared letter for letter.
constexpr const char* kFull = "No space left on device";
constexpr const char* kPipe = "Broken pipe";
constexpr const char* kClosed = "Bad file descriptor";

const std::vector<std::string> kPlain{"1 2 3/5 7 6/4 0 8"};
const std::vector<std::string> kJson{"--json", "1 2 3/5 7 6/4 0 8"};
const std::vector<std::string> kSweep{"--sweep", "--jobs=2"};
const std::vector<std::string> kHelp{"--help"};
const std::vector<std::string> kVersion{"--version"};
const std::vector<std::string> kPicture{"--render", "-", "1 2 3/5 7 6/4 0 8"};

// Six modes of ravo-solve meet each of the three targets, 18 rows; ravo adds four, with the
// switches that print and end without opening a window. Without root the eight full-device rows
// are skipped.
INSTANTIATE_TEST_SUITE_P(
    Modes, WriteError,
    ::testing::ValuesIn(std::vector<WriteErrorCase>{
        {"LinesToFullDevice", Program::Solve, kPlain, Target::FullDevice, kFull},
        {"LinesToPipeWithoutReader", Program::Solve, kPlain, Target::PipeWithoutReader, kPipe},
        {"LinesToClosedOutput", Program::Solve, kPlain, Target::Closed, kClosed},
        {"JsonToFullDevice", Program::Solve, kJson, Target::FullDevice, kFull},
        {"JsonToPipeWithoutReader", Program::Solve, kJson, Target::PipeWithoutReader, kPipe},
        {"JsonToClosedOutput", Program::Solve, kJson, Target::Closed, kClosed},
        {"SweepToFullDevice", Program::Solve, kSweep, Target::FullDevice, kFull},
        {"SweepToPipeWithoutReader", Program::Solve, kSweep, Target::PipeWithoutReader, kPipe},
        {"SweepToClosedOutput", Program::Solve, kSweep, Target::Closed, kClosed},
        {"HelpToFullDevice", Program::Solve, kHelp, Target::FullDevice, kFull},
        {"HelpToPipeWithoutReader", Program::Solve, kHelp, Target::PipeWithoutReader, kPipe},
        {"HelpToClosedOutput", Program::Solve, kHelp, Target::Closed, kClosed},
        {"VersionToFullDevice", Program::Solve, kVersion, Target::FullDevice, kFull},
        {"VersionToPipeWithoutReader", Program::Solve, kVersion, Target::PipeWithoutReader,
         kPipe},
        {"VersionToClosedOutput", Program::Solve, kVersion, Target::Closed, kClosed},
        {"PictureToFullDevice", Program::Solve, kPicture, Target::FullDevice, kFull},
        {"PictureToPipeWithoutReader", Program::Solve, kPicture, Target::PipeWithoutReader,
         kPipe},
        {"PictureToClosedOutput", Program::Solve, kPicture, Target::Closed, kClosed},
        {"GuiHelpToFullDevice", Program::Gui, kHelp, Target::FullDevice, kFull},
        {"GuiHelpToClosedOutput", Program::Gui, kHelp, Target::Closed, kClosed},
        {"GuiVersionToFullDevice", Program::Gui, kVersion, Target::FullDevice, kFull},
        {"GuiVersionToClosedOutput", Program::Gui, kVersion, Target::Closed, kClosed},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
