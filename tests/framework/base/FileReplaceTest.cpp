// Replacing a file through a temporary file: a write killed before its rename leaves its
// temporary file behind, and a later write beside the same target removes it once the process
// that made it is gone; anything else beside the target stays as it is.

#include "framework/base/FileReplace.h"
#include "tests/support/CaseName.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

// A process id that no process holds: a child's, once it has ended and been waited for.
pid_t DeadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

enum class Planted { File, Folder, Link };

enum class Owner { DeadProcess, ThisProcess, Init };

struct LeftoverCase {
    const char* name;
    const char* before;  // the name before the pid ("" for none)
    Owner owner;
    const char* after;  // the name after the pid
    Planted planted;
    bool removed;
};

void PrintTo(const LeftoverCase& c, std::ostream* os) {
    *os << c.name;
}

std::string PidOf(Owner owner, pid_t dead) {
    switch (owner) {
        case Owner::DeadProcess: return std::to_string(dead);
        case Owner::ThisProcess: return std::to_string(::getpid());
        case Owner::Init: return "1";
    }
    return "";
}

bool Plant(Planted planted, const std::string& path) {
    switch (planted) {
        case Planted::File: return static_cast<bool>(std::ofstream(path) << "half a picture");
        case Planted::Folder: return ::mkdir(path.c_str(), 0700) == 0;
        case Planted::Link: return ::symlink("/nonexistent", path.c_str()) == 0;
    }
    return false;
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

class LeftoverTemporary : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(LeftoverTemporary, IsRemovedOnlyWhenItIsOursAndItsProcessIsGone) {
    const LeftoverCase& c = GetParam();
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string leftover =
        folder + "/" + c.before + PidOf(c.owner, DeadPid()) + c.after;
    ASSERT_TRUE(Plant(c.planted, leftover));

    std::string error;
    ASSERT_TRUE(AfxReplaceFile(folder + "/tree.png", "new", &error)) << error;
    EXPECT_EQ(Exists(leftover), !c.removed) << leftover;
    EXPECT_TRUE(Exists(folder + "/tree.png"));
}

const LeftoverCase kLeftovers[] = {
    {"OfADeadProcess", ".tree.png.", Owner::DeadProcess, ".0.tmp", Planted::File, true},
    {"OfADeadProcessLaterCount", ".tree.png.", Owner::DeadProcess, ".17.tmp", Planted::File,
     true},
    {"OfThisLiveProcessStays", ".tree.png.", Owner::ThisProcess, ".0.tmp", Planted::File, false},
    {"OfInitStays", ".tree.png.", Owner::Init, ".0.tmp", Planted::File, false},
    {"OfAnotherTargetStays", ".tree.svg.", Owner::DeadProcess, ".0.tmp", Planted::File, false},
    {"WithoutTheDotStays", "tree.png.", Owner::DeadProcess, ".0.tmp", Planted::File, false},
    {"WithoutACountStays", ".tree.png.", Owner::DeadProcess, ".tmp", Planted::File, false},
    {"WithAnotherEndingStays", ".tree.png.", Owner::DeadProcess, ".0.tmp~", Planted::File,
     false},
    {"WithLettersInTheCountStays", ".tree.png.", Owner::DeadProcess, ".0x1.tmp", Planted::File,
     false},
    {"FolderStays", ".tree.png.", Owner::DeadProcess, ".0.tmp", Planted::Folder, false},
    {"LinkStays", ".tree.png.", Owner::DeadProcess, ".0.tmp", Planted::Link, false},
};

INSTANTIATE_TEST_SUITE_P(Names, LeftoverTemporary, ::testing::ValuesIn(kLeftovers), NameOfCase());

}  // namespace
