// ravo-solve --render into a folder its user may not write: no temporary file can be made
// there, so a file the user may write is written in place; a file the user may not write, a
// new name, and any file on a read-only file system are refused. As root the program runs as the user nobody (through setpriv) in a
// folder of root's; as anyone else the folder loses its write bits.

#include "tests/support/CaseName.h"
#include "tests/support/ProgramRun.h"
#include "tests/tools/CliTestUtil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kSetpriv = "/usr/bin/setpriv";
constexpr const char* kNobody = "65534";

ino_t InodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

struct LockedCase {
    const char* name;
    bool fileThere;
    mode_t mode;  // of the file there before
    int status;
    const char* message;  // the whole of standard error after the file's name
};

void PrintTo(const LockedCase& c, std::ostream* os) {
    *os << c.name;
}

class LockedFolder : public ::testing::TestWithParam<LockedCase> {
protected:
    // Runs ravo-solve as a user who may read the folder but not write it.
    ProgramRun RenderAsLockedOut(const std::string& folder, const std::string& path) {
        const std::vector<std::string> args{"--render", path, "123456708"};
        if (::geteuid() != 0) {
            ::chmod(folder.c_str(), 0555);
            ProgramRun run = RunProgram(RAVO_SOLVE_BINARY, args);
            ::chmod(folder.c_str(), 0700);
            return run;
        }
        ::chmod(folder.c_str(), 0755);
        std::vector<std::string> asNobody{"--reuid", kNobody, "--regid", kNobody,
                                          "--clear-groups", RAVO_SOLVE_BINARY};
        asNobody.insert(asNobody.end(), args.begin(), args.end());
        return RunProgram(kSetpriv, asNobody);
    }
};

TEST_P(LockedFolder, WritesAWritableFileInPlaceAndRefusesTheRest) {
    const LockedCase& c = GetParam();
    if (::geteuid() == 0 && ::access(kSetpriv, X_OK) != 0) {
        GTEST_SKIP() << "as root the test needs setpriv (util-linux) to run as nobody";
    }
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string path = folder + "/tree.png";
    if (c.fileThere) {
        std::ofstream(path) << "old";
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    }
    const ino_t before = InodeOf(path);

    const ProgramRun run = RenderAsLockedOut(folder, path);
    EXPECT_EQ(run.status, c.status) << run.err;
    const std::string message = c.message;
    EXPECT_EQ(run.err, message.empty()
                           ? ""
                           : "ravo-solve: cannot write picture '" + path + "': " + message + "\n");
    EXPECT_EQ(FileNames(folder), c.fileThere ? std::set<std::string>{"tree.png"}
                                         : std::set<std::string>{});
    if (!c.fileThere) return;
    EXPECT_EQ(InodeOf(path), before) << "the same file, not a new one";
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
    EXPECT_EQ(ReadWholeFile(path).substr(0, 4) == "\x89PNG", c.status == 0) << ReadWholeFile(path);
}

const LockedCase kLocked[] = {
    {"WritableFileIsWrittenInPlace", true, 0666, 0, ""},
    {"ReadOnlyFileIsRefused", true, 0444, 2, "Permission denied"},
    {"NewFileIsRefused", false, 0, 2, "Permission denied"},
};

INSTANTIATE_TEST_SUITE_P(Files, LockedFolder, ::testing::ValuesIn(kLocked), NameOfCase());

// A read-only file system refuses the file itself too: no write in place. A tmpfs in a mount
// namespace of the test's own holds a writable file, then is made read-only.
constexpr const char* kReadOnlyScript = R"sh(
mount -t tmpfs -o size=64k tmpfs "$1" 2>/dev/null || { echo no-mount; exit 0; }
echo old > "$1/tree.png" && chmod 666 "$1/tree.png"
mount -o remount,ro "$1" 2>/dev/null || { echo no-mount; exit 0; }
"$2" --render "$1/tree.png" 123456708 > /dev/null
echo "status=$? contents=$(cat "$1/tree.png")"
)sh";

TEST(ReadOnlyFileSystem, RefusesAWritableFileThere) {
    QTemporaryDir dir;
    const std::string mountPoint = dir.path().toStdString();
    const ProgramRun run =
        RunProgram("/usr/bin/unshare", {"--mount", "--propagation", "private", "/bin/sh", "-c",
                                        kReadOnlyScript, "sh", mountPoint, RAVO_SOLVE_BINARY});
    if (run.status != 0 || run.out == "no-mount\n") {
        GTEST_SKIP() << "cannot mount a tmpfs in a mount namespace of its own (needs root and "
                        "unshare): "
                     << run.err;
    }
    EXPECT_EQ(run.out, "status=2 contents=old\n");
    EXPECT_EQ(run.err, "ravo-solve: cannot write picture '" + mountPoint +
                           "/tree.png': Read-only file system\n");
}

}  // namespace
