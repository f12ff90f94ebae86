// ravo-solve --render into regular files: the name is used byte for byte, and a picture that
// replaces an existing file keeps that file's mode and owner; a read-only file is refused; a
// symbolic link is written through to its file and stays a link. Every file is made in a
// temporary folder.

#include "tools/cli/SolveCli.h"

#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kStart = "1 2 3/5 7 6/4 0 8";

int Render(const std::string& path, std::string* err = nullptr) {
    const CliRun r = RunCli({"--render", path, kStart});
    if (err) *err = r.err;
    return r.status;
}

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(PictureName, ThatIsNotUtf8IsUsedByteForByte) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string first = "\xff\xfe.png";
    const std::string second = "\xfe\xff.png";
    EXPECT_EQ(Render(folder + "/" + first), kExitFound);
    EXPECT_EQ(Render(folder + "/" + second), kExitFound);
    EXPECT_EQ(FileNames(folder), (std::set<std::string>{first, second}));
    EXPECT_EQ(Contents(folder + "/" + first).substr(1, 3), "PNG");
}

struct ReplaceCase {
    const char* name;
    mode_t mode;       // of the file there before
    bool otherOwner;   // the file belongs to another user and group (needs root)
    int status;
    mode_t modeAfter;
    const char* message;  // a part of standard error ("" when it stays empty)
};

class ReplacePicture : public ::testing::TestWithParam<ReplaceCase> {};

constexpr uid_t kOtherUser = 4321;
constexpr gid_t kOtherGroup = 4322;

TEST_P(ReplacePicture, KeepsTheModeAndOwnerOrRefusesAReadOnlyFile) {
    const ReplaceCase& c = GetParam();
    if (c.otherOwner && ::geteuid() != 0) GTEST_SKIP() << "giving a file away needs root";
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/old.png";
    {
        std::ofstream(path) << "old";
    }
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    if (c.otherOwner) {
        ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherGroup), 0);
    }
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0) << "a change of owner clears setuid";

    std::string err;
    EXPECT_EQ(Render(path, &err), c.status);
    if (*c.message == '\0') {
        EXPECT_EQ(err, "");
    } else {
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.modeAfter);
    EXPECT_EQ(info.st_uid, c.otherOwner ? kOtherUser : ::geteuid());
    EXPECT_EQ(info.st_gid, c.otherOwner ? kOtherGroup : ::getegid());
    EXPECT_EQ(Contents(path) == "old", c.status != kExitFound);
    EXPECT_EQ(FileNames(dir.path().toStdString()).size(), 1u) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ReplacePicture,
    ::testing::ValuesIn(std::vector<ReplaceCase>{
        {"GroupReadable", 0640, false, kExitFound, 0640, ""},
        {"OthersReadOnly", 0604, false, kExitFound, 0604, ""},
        {"Setuid", 04755, false, kExitFound, 04755, ""},
        {"OwnerAndGroupOfAnotherUser", 0664, true, kExitFound, 0664, ""},
        {"ReadOnlyIsRefused", 0444, false, kExitUsage, 0444,
         "/old.png': Permission denied\n"},
        {"ReadOnlyOfAnotherUserIsRefused", 0400, true, kExitUsage, 0400, "Permission denied"},
    }),
    NameOfCase());

TEST(PictureName, ThatIsNewGetsTheModeOfAPlainCreate) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/new.svg";
    const mode_t mask = ::umask(027);
    const int status = Render(path);
    ::umask(mask);
    EXPECT_EQ(status, kExitFound);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

struct LinkCase {
    const char* name;
    const char* linkText;  // what the link says; one starting with '/' is under the test's folder
    bool targetThere;      // the file the link ends at exists before
    int status;
    const char* message;  // the whole of standard error after the link's path
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class PictureThroughLink : public ::testing::TestWithParam<LinkCase> {};

// The link stays in its folder, the picture lands in the file it ends at (in a folder of its
// own), and no temporary file is left in either folder.
TEST_P(PictureThroughLink, WritesTheLinksFileAndKeepsTheLink) {
    const LinkCase& c = GetParam();
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    ASSERT_EQ(::mkdir((folder + "/files").c_str(), 0700), 0);
    const std::string target = folder + "/files/tree.png";
    if (c.targetThere) {
        std::ofstream(target) << "old";
    }
    ASSERT_EQ(::symlink("tree.png", (folder + "/files/hop.png").c_str()), 0);
    const std::string link = folder + "/link.png";
    const std::string linkText = *c.linkText == '/' ? folder + c.linkText : c.linkText;
    ASSERT_EQ(::symlink(linkText.c_str(), link.c_str()), 0);

    std::string err;
    EXPECT_EQ(Render(link, &err), c.status);
    const std::string message = c.message;
    EXPECT_EQ(err, message.empty() ? ""
                                   : "ravo-solve: cannot write picture '" + link + "': " +
                                         message + "\n");
    char text[PATH_MAX] = {};
    ASSERT_GT(::readlink(link.c_str(), text, sizeof text - 1), 0) << "the link is still a link";
    EXPECT_EQ(std::string(text), linkText);
    if (c.status == kExitFound) {
        EXPECT_EQ(Contents(target).substr(1, 3), "PNG");
    } else {
        EXPECT_EQ(FileNames(folder + "/files"), (std::set<std::string>{"hop.png"}));
    }
    EXPECT_EQ(FileNames(folder), (std::set<std::string>{"files", "link.png"}));
    EXPECT_LE(FileNames(folder + "/files").size(), 2u) << "no temporary file is left";
}

const LinkCase kLinks[] = {
    {"RelativeLinkToAFile", "files/tree.png", true, kExitFound, ""},
    {"AbsoluteLinkToAFile", "/files/tree.png", true, kExitFound, ""},
    {"LinkToALinkToAFile", "files/hop.png", true, kExitFound, ""},
    {"DanglingLinkIsRefused", "files/tree.png", false, kExitUsage,
     "the symbolic link's target does not exist"},
    {"LinkToADanglingLinkIsRefused", "files/hop.png", false, kExitUsage,
     "the symbolic link's target does not exist"},
};

INSTANTIATE_TEST_SUITE_P(Links, PictureThroughLink, ::testing::ValuesIn(kLinks), NameOfCase());

}  // namespace
