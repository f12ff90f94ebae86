// ravo-solve --render onto a full disk: a tmpfs of one page, mounted in a mount namespace of
// the test's own (so the machine's mounts never change), gets a picture of every format; each
// must fail with the system's reason and leave nothing behind. Mounting needs root: without
// it the cases are skipped.

#include "tests/support/CaseName.h"
#include "tests/support/ProgramRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Mounts a one-page tmpfs on $1 in a new mount namespace, renders into it, and reports the
// status and how many files are left there; "no-mount" when the system refused the mount.
constexpr const char* kScript = R"sh(
mount -t tmpfs -o size=4k,mode=0700 tmpfs "$1" 2>/dev/null || { echo no-mount; exit 0; }
"$2" --render "$1/$3" 012346578 > /dev/null
status=$?
echo "status=$status left=$(ls -A "$1" | wc -l)"
)sh";

struct FullDiskCase {
    const char* name;
    const char* fileName;
};

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, GivesTheSystemsReasonAndLeavesNothing) {
    const FullDiskCase& c = GetParam();
    QTemporaryDir dir;
    const std::string mountPoint = dir.path().toStdString();
    const ProgramRun run =
        RunProgram("/usr/bin/unshare", {"--mount", "--propagation", "private", "/bin/sh", "-c",
                                        kScript, "sh", mountPoint, RAVO_SOLVE_BINARY, c.fileName});
    if (run.status != 0 || run.out == "no-mount\n") {
        GTEST_SKIP() << "cannot mount a small tmpfs in a mount namespace of its own (needs "
                        "root and unshare): "
                     << run.err;
    }
    EXPECT_EQ(run.out, "status=2 left=0\n");
    EXPECT_EQ(run.err, "ravo-solve: cannot write picture '" + mountPoint + "/" + c.fileName +
                           "': No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(Formats, FullDisk,
                         ::testing::ValuesIn(std::vector<FullDiskCase>{
                             {"Png", "tree.png"},
                             {"Svg", "tree.svg"},
                             {"Pdf", "tree.pdf"},
                         }),
                         NameOfCase());

}  // namespace
