// ravo-solve --render to paths that are not regular files: a FIFO gets the picture, a device
// is written in place and never replaced, a folder is an error, standard output by name.
// Device nodes are made in a temporary folder (as root), never the machine's own.

#include "tools/cli/SolveCli.h"

#include "tests/support/ResultTestUtil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Made { Fifo, NullDevice, FullDevice, LinkToFullDevice, Folder, RegularFile };

constexpr const char* kPngSignature = "\x89PNG\r\n\x1a\n";

bool NeedsRoot(Made made) {
    return made == Made::NullDevice || made == Made::FullDevice || made == Made::LinkToFullDevice;
}

// Makes the thing at path; false when the system refused.
bool Make(Made made, const std::string& path, const std::string& folder) {
    switch (made) {
        case Made::Fifo: return ::mkfifo(path.c_str(), 0600) == 0;
        case Made::NullDevice: return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
        case Made::FullDevice: return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;
        case Made::LinkToFullDevice: {
            const std::string device = folder + "/full";
            return ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0 &&
                   ::symlink(device.c_str(), path.c_str()) == 0;
        }
        case Made::Folder: return ::mkdir(path.c_str(), 0700) == 0;
        case Made::RegularFile: {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const bool ok = fd >= 0 && ::write(fd, "old", 3) == 3;
            if (fd >= 0) ::close(fd);
            return ok;
        }
    }
    return false;
}

// The type bits of what is at the path, without following a link.
mode_t TypeAt(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

struct SpecialCase {
    const char* name;
    Made made;
    const char* fileName;
    int status;
    const char* message;  // a part of standard error ("" when it stays empty)
    mode_t typeAfter;     // what is at the path afterwards
};

class RenderToSpecialFile : public ::testing::TestWithParam<SpecialCase> {
protected:
    QTemporaryDir m_dir;
};

TEST_P(RenderToSpecialFile, WritesInPlaceAndNeverReplaces) {
    const SpecialCase& c = GetParam();
    if (NeedsRoot(c.made) && ::geteuid() != 0) GTEST_SKIP() << "device nodes need root";
    const std::string folder = m_dir.path().toStdString();
    const std::string path = folder + "/" + c.fileName;
    ASSERT_TRUE(Make(c.made, path, folder)) << std::strerror(errno);
    // The reading end of a FIFO opens first, so the writer never waits; the picture fits in
    // the pipe's buffer and is read once the run is over.
    const int reader = c.made == Made::Fifo ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;

    const std::vector<std::string_view> args{"--render", path, kWorkedStart};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunSolveCli(args, out, err), c.status);
    if (*c.message == '\0') {
        EXPECT_EQ(err.str(), "");
    } else {
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    EXPECT_EQ(TypeAt(path), c.typeAfter);
    if (reader >= 0) {
        char head[8] = {};
        EXPECT_EQ(::read(reader, head, sizeof head), 8);
        EXPECT_EQ(std::string(head, 8), std::string(kPngSignature, 8));
        ::close(reader);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderToSpecialFile,
    ::testing::ValuesIn(std::vector<SpecialCase>{
        {"FifoWithAReader", Made::Fifo, "pipe", kExitFound, "", S_IFIFO},
        {"NullDevice", Made::NullDevice, "null", kExitFound, "", S_IFCHR},
        {"FullDevice", Made::FullDevice, "full.png", kExitUsage,
         "cannot write picture '", S_IFCHR},
        {"FullDeviceSaysWhy", Made::FullDevice, "full", kExitUsage,
         "': No space left on device\n", S_IFCHR},
        {"LinkToAFullDevice", Made::LinkToFullDevice, "link.svg", kExitUsage,
         "No space left on device", S_IFLNK},
        {"Folder", Made::Folder, "folder.png", kExitUsage, "Is a directory", S_IFDIR},
        {"RegularFileIsReplaced", Made::RegularFile, "old.png", kExitFound, "", S_IFREG},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// "-" and /dev/stdout both mean standard output: the PNG alone, without the lines.
class RenderToStandardOutput : public ::testing::TestWithParam<const char*> {};

TEST_P(RenderToStandardOutput, WritesThePngAlone) {
    const std::vector<std::string_view> args{"--render", GetParam(), kWorkedStart};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunSolveCli(args, out, err), kExitFound);
    EXPECT_EQ(err.str(), "");
    const QImage picture = QImage::fromData(QByteArray::fromStdString(out.str()), "PNG");
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
              Render(Solve(kWorkedStart), ViewMode::Tree));
}

INSTANTIATE_TEST_SUITE_P(Names, RenderToStandardOutput, ::testing::Values("-", "/dev/stdout"),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "Dash" : "DevStdout");
                         });

}  // namespace
