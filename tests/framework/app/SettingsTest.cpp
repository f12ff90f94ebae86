// Profile settings: an INI file under the XDG config folder, read at start-up and written at
// exit. Whatever the file holds, reading never fails the program.

#include "framework/app/WinApp.h"
#include "tests/support/StderrCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs the profile calls of CWinApp against real files in a temporary config folder, then checks
// the list in memory, what lies on disk and the lines on stderr. The fixture points the process at
// its own folder and gives its application a title and a key, from which the settings path
// follows. Most tests put something at that path, load, add a name, save and look again. The
// parameterized suites derive from the fixture to repeat that walk over damaged text, devices,
// links and values that must not be decoded.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_config.isValid());
        // A config folder of the test's own instead of the shared test-mode one, so tests
        // running side by side do not see each other's files.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        // In test mode QStandardPaths uses a fixed folder and ignores XDG_CONFIG_HOME, so the
        // variable set above counts only once the mode is off.
        QStandardPaths::setTestModeEnabled(false);
        m_app.m_pszAppName = "Ravo Test 设置";
        m_app.SetRegistryKey("Local AppWizard-Generated Applications");
    }
    // Test mode belongs to the whole process, so it is switched back on for whatever test runs
    // next.
    void TearDown() override { QStandardPaths::setTestModeEnabled(true); }
    QString Path() const { return QString::fromStdString(m_app.GetProfilePath()); }
    // Replaces the whole file. The folder has to be made first, because opening a QFile creates a
    // missing file but no missing folder.
    void WriteFile(const QByteArray& bytes) const {
        QDir().mkpath(m_config.path() + "/Local AppWizard-Generated Applications");
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // An empty result can mean an empty file, a missing one or something that cannot be opened,
    // such as a folder. Tests that must tell these apart check the path itself too.
    QByteArray ReadFile() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_config;
    CWinApp m_app;
};

TEST_F(Settings, FileLivesUnderTheKeyNamedByTheApplicationTitle) {
    EXPECT_EQ(m_app.GetProfilePath(), m_config.path().toStdString() +
                                          "/Local AppWizard-Generated Applications/"
                                          "Ravo Test 设置.ini");
}

TEST_F(Settings, NoFileGivesAnEmptyList) {
    m_app.LoadStdProfileSettings(4);
    // The list has a fixed length: unused slots are empty strings, so four of them are expected,
    // not an empty vector.
    EXPECT_EQ(m_app.GetRecentFileList(), std::vector<std::string>(4));
}

TEST_F(Settings, ExitClearsTheRecentSectionThenWritesEachNonEmptyEntry) {
    // %20 is the INI spelling of a blank in a section name; the lookups below use the plain name.
    // File9 lies beyond the four slots loaded, so it can vanish only if the section is cleared.
    WriteFile("[Recent%20File%20List]\nFile1=/old/one\nFile3=/old/three\nFile9=/stale\n");
    m_app.LoadStdProfileSettings(4);
    EXPECT_EQ(m_app.GetRecentFileList(),
              (std::vector<std::string>{"/old/one", "", "/old/three", ""}));
    m_app.AddToRecentFileList("/home/u/新.txt");
    m_app.SaveStdProfileSettings();

    // The new entry pushes every slot down by one, the empty one too.
    EXPECT_EQ(m_app.GetProfileString("Recent File List", "File1"), "/home/u/新.txt");
    EXPECT_EQ(m_app.GetProfileString("Recent File List", "File2"), "/old/one");
    // An empty slot is stored as no key at all. The default "none" shows this, since a key stored
    // with an empty value would give "" instead.
    EXPECT_EQ(m_app.GetProfileString("Recent File List", "File3", "none"), "none");
    EXPECT_EQ(m_app.GetProfileString("Recent File List", "File4"), "/old/three");
    EXPECT_EQ(m_app.GetProfileString("Recent File List", "File9", "gone"), "gone");
    EXPECT_FALSE(ReadFile().contains("PreviewPages")) << "the program keeps no PreviewPages";
}

TEST_F(Settings, PreviewPagesInTheFileIsKeptAtExit) {
    WriteFile("[Settings]\nPreviewPages=2\n");
    m_app.LoadStdProfileSettings(4);
    m_app.SaveStdProfileSettings();
    EXPECT_EQ(m_app.GetProfileInt("Settings", "PreviewPages", 0), 2);
}

TEST_F(Settings, TheListKeepsFourEntriesNewestFirstWithoutRepeats) {
    m_app.LoadStdProfileSettings(4);
    // After "/e" the list is /e /d /c /b, and "/a" has dropped off the end. Adding "/c" again
    // moves it to the front and needs no new slot, so "/b" stays.
    for (const char* path : {"/a", "/b", "/c", "/d", "/e", "/c"}) m_app.AddToRecentFileList(path);
    EXPECT_EQ(m_app.GetRecentFileList(), (std::vector<std::string>{"/c", "/e", "/d", "/b"}));
}

struct BadFileCase {
    const char* name;
    QByteArray bytes;
};

class BadSettingsFile : public Settings, public ::testing::WithParamInterface<BadFileCase> {};

// The list's length is checked but not its entries. The exit must still leave a file at the path,
// even when the load found nothing usable.
TEST_P(BadSettingsFile, GivesTheDefaultsAndSurvivesTheExit) {
    WriteFile(GetParam().bytes);
    m_app.LoadStdProfileSettings(4);
    EXPECT_EQ(m_app.GetRecentFileList().size(), 4u);
    m_app.SaveStdProfileSettings();
    EXPECT_TRUE(QFile::exists(Path()));
}

// The binary row gives its length, 9, because its first byte is NUL: without a length the array
// would end there and be empty.
const BadFileCase kBadFiles[] = {
    {"empty", QByteArray()},
    {"binary", QByteArray("\x00\xff\xfe[\x01\n==\n", 9)},
    {"not a number", "[Settings]\nPreviewPages=many\n"},
    {"negative", "[Settings]\nPreviewPages=-3\n"},
    {"unclosed section", "[Recent File List\nFile1=/x\n"},
};
INSTANTIATE_TEST_SUITE_P(Files, BadSettingsFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name, so "not a number" becomes "not_a_number".
                             for (char& ch : name) {
                                 if (ch == ' ') ch = '_';
                             }
                             return name;
                         });

TEST_F(Settings, AFolderInPlaceOfTheFileIsLeftAloneAndNothingFails) {
    // Makes a folder that bears the settings file's own name, where the program expects a file.
    QDir().mkpath(Path());
    m_app.LoadStdProfileSettings(4);
    m_app.AddToRecentFileList("/x");
    m_app.SaveStdProfileSettings();
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

TEST_F(Settings, WithoutARegistryKeyNothingIsWritten) {
    CWinApp plain;
    plain.m_pszAppName = "Ravo Test 无键";
    plain.LoadStdProfileSettings(4);
    plain.AddToRecentFileList("/x");
    plain.SaveStdProfileSettings();
    EXPECT_EQ(plain.GetProfilePath(), "");
    // No test step has called WriteFile, so an entry found here would come from the application
    // without a key.
    EXPECT_TRUE(QDir(m_config.path()).isEmpty());
}

}  // namespace

namespace {

// Both link kinds point at the name "null" beside the settings file. The node is made for
// LinkToNullDevice alone, so the other link dangles.
enum class Made { Fifo, NullDevice, Folder, LinkToNullDevice, LinkToNothing, Bytes };

struct LeftAloneCase {
    const char* name;
    Made made;
    QByteArray bytes;             // for Made::Bytes
    // A std::string rather than a C string, so that the NulByte row can expect a name with a NUL
    // inside.
    std::string firstRecentFile;  // what loading gives
};

void PrintTo(const LeftAloneCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsFileLeftAlone : public Settings,
                              public ::testing::WithParamInterface<LeftAloneCase> {
protected:
    // Makes the thing at the settings path; false when the system refused.
    bool Make(const LeftAloneCase& c) {
        const QString folder = m_config.path() + "/Local AppWizard-Generated Applications";
        QDir().mkpath(folder);
        const std::string path = Path().toStdString();
        const std::string device = (folder + "/null").toStdString();
        switch (c.made) {
            case Made::Fifo: return ::mkfifo(path.c_str(), 0600) == 0;
            case Made::NullDevice:
                // Character device 1:3 is the null device on Linux. A node made in the temporary
                // folder stands in for /dev/null, so the system's own one is never at stake.
                return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
            case Made::Folder: return QDir().mkpath(Path());
            case Made::LinkToNullDevice:
                return ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0 &&
                       ::symlink(device.c_str(), path.c_str()) == 0;
            case Made::LinkToNothing: return ::symlink(device.c_str(), path.c_str()) == 0;
            case Made::Bytes: WriteFile(c.bytes); return true;
        }
        // Each enumerator returns above; this return serves a value outside the enum.
        return false;
    }
    // Gives the file type and the contents as one string to compare before and after. lstat looks
    // at a link itself, while ReadFile follows it: a dangling link gives "40960:" with nothing
    // after the colon, and text would appear there if a save created the target.
    std::string Describe() const {
        struct stat info {};
        if (::lstat(Path().toUtf8().constData(), &info) != 0) return "nothing";
        return std::to_string(info.st_mode & S_IFMT) + ":" + ReadFile().toStdString();
    }
};

TEST_P(SettingsFileLeftAlone, IsNeverWrittenAndWarnsOnce) {
    const LeftAloneCase& c = GetParam();
    const bool needsRoot = c.made == Made::NullDevice || c.made == Made::LinkToNullDevice;
    if (needsRoot && ::geteuid() != 0) GTEST_SKIP() << "device nodes need root";
    ASSERT_TRUE(Make(c)) << std::strerror(errno);
    // Opening a fifo for reading blocks until a writer comes, so ReadFile would hang. Its contents
    // are therefore not compared, here or after the save.
    const std::string before = c.made == Made::Fifo ? "fifo" : Describe();
    // The capture starts after Make and spans load, add and save, so the single line expected
    // below is the total for all three.
    StderrCapture err;
    m_app.LoadStdProfileSettings(4);
    EXPECT_EQ(m_app.GetRecentFileList().front(), c.firstRecentFile);
    m_app.AddToRecentFileList("/new");
    m_app.SaveStdProfileSettings();
    const std::string warning = err.Text();
    if (c.made != Made::Fifo) {
        EXPECT_EQ(Describe(), before);
    }
    // A save that renamed a new file over the path would turn a link into a regular file, so links
    // must still be links and the rest must not have become one.
    EXPECT_EQ(QFileInfo(Path()).isSymLink(),
              c.made == Made::LinkToNullDevice || c.made == Made::LinkToNothing);
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_NE(warning.find("warning: settings file '" + Path().toStdString() + "'"),
              std::string::npos)
        << warning;
}

// The expected name tells two outcomes apart: "/kept" means the values were read though the file
// is never written, while "" in the Variant and DateTime rows means the file was refused whole,
// its plain File1=/x included. Escapes do not hide a variant: \x40 is "@" and \141 is "a", so that
// row spells @Variant. In NulByte the length 29 is 19 bytes of header line, 8 of "File1=/a", the
// NUL and "b".
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileLeftAlone,
    ::testing::ValuesIn(std::vector<LeftAloneCase>{
        {"Fifo", Made::Fifo, {}, ""},
        {"NullDevice", Made::NullDevice, {}, ""},
        {"Folder", Made::Folder, {}, ""},
        {"LinkToADevice", Made::LinkToNullDevice, {}, ""},
        {"LinkToNothing", Made::LinkToNothing, {}, ""},
        // Not UTF-8: read as far as it goes, each bad byte as U+FFFD as QSettings decodes it.
        {"RandomBytes", Made::Bytes, QByteArray("[Recent File List]\nFile1=/\xff\xfe\x80x\n"),
         "/\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx"},
        {"NulByte", Made::Bytes, QByteArray("[Recent File List]\nFile1=/a\0b\n", 29),
         std::string("/a\0b", 4)},
        {"CommentIsKeptAndTheValuesRead", Made::Bytes,
         "; my list\n[Recent File List]\nFile1=/kept\n", "/kept"},
        {"HashComment", Made::Bytes, "[Recent File List]\n# mine\nFile1=/kept\n", "/kept"},
        {"LineWithoutEquals", Made::Bytes, "[Recent File List]\nFile1 /x\n", ""},
        {"InlineComment", Made::Bytes, "[Recent File List]\nFile1=/kept;mine\n", "/kept"},
        // QSettings would write the key as "x\=1", which it reads as no key at all.
        {"KeyEndingInASlash", Made::Bytes, "[Recent File List]\nFile1=/kept\n[A]\nx/=1\n",
         "/kept"},
        // Values QSettings would decode with QDataStream, which can ask for any type and any
        // amount of memory: the file is not read at all.
        {"SerializedVariant", Made::Bytes,
         "[Recent File List]\nFile1=/x\nFile2=@Variant(\\0\\0\\0\\x7f)\n", ""},
        {"SerializedDateTime", Made::Bytes,
         "[Settings]\nWhen=@DateTime(\\0\\0\\0\\x10)\n[Recent File List]\nFile1=/x\n", ""},
        {"VariantInAList", Made::Bytes,
         "[A]\nx=a, @Variant(\\0\\0\\0\\x7f)\n[Recent File List]\nFile1=/x\n", ""},
        {"VariantSpelledWithEscapes", Made::Bytes,
         "[A]\nx=\\x40Vari\\141nt(\\0)\n[Recent File List]\nFile1=/x\n", ""},
        {"VariantQuotedWithAComma", Made::Bytes,
         "[A]\nx=\"@Variant(\\0,\\0)\"\n[Recent File List]\nFile1=/x\n", ""},
        {"VariantAcrossALineEnd", Made::Bytes,
         "[A]\nx=@Vari\\\nant(\\0)\n[Recent File List]\nFile1=/x\n", ""},
        {"VariantInAFileThatIsNotUtf8", Made::Bytes,
         "[A]\nx=\xff\ny=@Variant(\\0)\n[Recent File List]\nFile1=/x\n", ""},
        // A list of a length in gigabytes, which a fuzzer found.
        {"VariantOfGigabytes", Made::Bytes,
         "[Recent%20File%20List]\nFil%1=@Variant(\\0\\0\\0\\x\t\t\t\t\t\t\t\t\t\t\t\t"
         "\t\t\t\t\t\t\t\t\t\t7f)\n[Othe=a,b\nFile%31=/escaped key",
         ""},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the suite above: an ordinary file, here with Windows line ends and a plain
// blank in the section name, must load and save in silence.
TEST_F(Settings, AValidFileIsReadAndRewrittenWithoutAWarning) {
    WriteFile("[Recent File List]\r\nFile1=/old\r\n\r\n[Settings]\r\nPreviewPages=2\r\n");
    StderrCapture err;
    m_app.LoadStdProfileSettings(4);
    EXPECT_EQ(m_app.GetRecentFileList().front(), "/old");
    m_app.AddToRecentFileList("/new");
    m_app.SaveStdProfileSettings();
    EXPECT_EQ(err.Text(), "");
    // Searching for the bare entry keeps the check independent of line ends and of how the section
    // name is spelled after the rewrite.
    EXPECT_NE(ReadFile().indexOf("File1=/new"), -1) << ReadFile().toStdString();
    EXPECT_NE(ReadFile().indexOf("File2=/old"), -1) << ReadFile().toStdString();
}

}  // namespace
