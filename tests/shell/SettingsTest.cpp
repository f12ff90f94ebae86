// Profile settings: an INI file under the XDG config folder, read at start-up and written at
// exit. Whatever the file holds, reading never fails the program.

#include "framework/WinApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives each test an application object whose settings go to a temporary folder. m_config is
// declared before m_app, so the folder is removed only after the application object is gone.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_config.isValid());
        // A config folder of the test's own instead of the shared test-mode one, so tests
        // running side by side do not see each other's files.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        // In test mode QStandardPaths uses its own location and ignores XDG_CONFIG_HOME, so the
        // variable set above would have no effect.
        QStandardPaths::setTestModeEnabled(false);
        m_app.m_pszAppName = "Ravo Test 设置";
        // The key becomes the folder name and the application name becomes the file name, with
        // ".ini" added. WriteFile spells out the same folder, so the two must be changed together.
        m_app.SetRegistryKey("Local AppWizard-Generated Applications");
    }
    // Test mode is a setting of the whole process, so it is turned on again for the tests that
    // follow.
    void TearDown() override { QStandardPaths::setTestModeEnabled(true); }
    QString Path() const { return QString::fromStdString(m_app.GetProfilePath()); }
    void WriteFile(const QByteArray& bytes) const {
        // QFile does not create missing folders, so the key's folder has to exist before the file
        // can be opened.
        QDir().mkpath(m_config.path() + "/Local AppWizard-Generated Applications");
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened gives empty bytes, the same result as an empty file.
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

TEST_F(Settings, NoFileGivesAnEmptyListAndNoPreviewPages) {
    m_app.LoadStdProfileSettings(4);
    // The list has a fixed number of slots, and unused ones hold empty strings; it does not shrink
    // to the entries found.
    EXPECT_EQ(m_app.GetRecentFileList(), std::vector<std::string>(4));
    EXPECT_EQ(m_app.m_nPreviewPages, 0u);
}

TEST_F(Settings, ExitClearsTheRecentSectionThenWritesEachNonEmptyEntry) {
    // The section name is written with %20 because QSettings escapes spaces in the INI file, while
    // the program asks for it with plain spaces. File9 lies beyond the four slots, so it is not
    // loaded.
    WriteFile("[Recent%20File%20List]\nFile1=/old/one\nFile3=/old/three\nFile9=/stale\n");
    m_app.LoadStdProfileSettings(4);
    EXPECT_EQ(m_app.GetRecentFileList(),
              (std::vector<std::string>{"/old/one", "", "/old/three", ""}));
    m_app.AddToRecentFileList("/home/u/新.txt");
    m_app.SaveStdProfileSettings();

    // The new entry pushes every slot down by one, the empty one too.
    EXPECT_EQ(m_app.GetProfileString("Recent File List", "File1"), "/home/u/新.txt");
    // Loading gives "/old/one", "", "/old/three", "". After the new path goes in front, the empty
    // slot stands third, so File3 is not written and its lookup returns the default "none". File9
    // returns its default because the old section was cleared before writing.
    EXPECT_EQ(m_app.GetProfileString("Recent File List", "File2"), "/old/one");
    EXPECT_EQ(m_app.GetProfileString("Recent File List", "File3", "none"), "none");
    EXPECT_EQ(m_app.GetProfileString("Recent File List", "File4"), "/old/three");
    EXPECT_EQ(m_app.GetProfileString("Recent File List", "File9", "gone"), "gone");
    EXPECT_FALSE(ReadFile().contains("PreviewPages")) << "0 is not written";
}

TEST_F(Settings, PreviewPagesIsReadAndWrittenWhenNotZero) {
    WriteFile("[Settings]\nPreviewPages=2\n");
    m_app.LoadStdProfileSettings(4);
    EXPECT_EQ(m_app.m_nPreviewPages, 2u);
    m_app.SaveStdProfileSettings();
    EXPECT_EQ(m_app.GetProfileInt("Settings", "PreviewPages", 0), 2);
}

TEST_F(Settings, TheListKeepsFourEntriesNewestFirstWithoutRepeats) {
    m_app.LoadStdProfileSettings(4);
    // After "/e" the list is /e, /d, /c, /b, with /a pushed out. Adding "/c" again moves it to the
    // front instead of storing it twice, and /b keeps its place.
    for (const char* path : {"/a", "/b", "/c", "/d", "/e", "/c"}) m_app.AddToRecentFileList(path);
    EXPECT_EQ(m_app.GetRecentFileList(), (std::vector<std::string>{"/c", "/e", "/d", "/b"}));
}

struct BadFileCase {
    const char* name;
    QByteArray bytes;
};

// Settings already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class BadSettingsFile : public Settings, public ::testing::WithParamInterface<BadFileCase> {};

// Text and a negative number both have to read as 0 preview pages. For the list only the size is
// checked, not what a damaged section may yield.
TEST_P(BadSettingsFile, GivesTheDefaultsAndSurvivesTheExit) {
    WriteFile(GetParam().bytes);
    m_app.LoadStdProfileSettings(4);
    EXPECT_EQ(m_app.GetRecentFileList().size(), 4u);
    EXPECT_EQ(m_app.m_nPreviewPages, 0u);
    m_app.SaveStdProfileSettings();
    EXPECT_TRUE(QFile::exists(Path()));
}

// The binary row passes its length of 9 because the data begins with a zero byte, where a C string
// would end.
const BadFileCase kBadFiles[] = {
    {"empty", QByteArray()},
    {"binary", QByteArray("\x00\xff\xfe[\x01\n==\n", 9)},
    {"not a number", "[Settings]\nPreviewPages=many\n"},
    {"negative", "[Settings]\nPreviewPages=-3\n"},
    {"unclosed section", "[Recent File List\nFile1=/x\n"},
};
INSTANTIATE_TEST_SUITE_P(Files, BadSettingsFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) {
                             // googletest allows only letters, digits and underscores in these
                             // names, so "not a number" becomes "not_a_number".
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (ch == ' ') ch = '_';
                             }
                             return name;
                         });

TEST_F(Settings, AFolderInPlaceOfTheFileIsLeftAloneAndNothingFails) {
    // Creates a folder under the very name of the settings file, so the file can be neither read
    // nor written.
    QDir().mkpath(Path());
    m_app.LoadStdProfileSettings(4);
    m_app.AddToRecentFileList("/x");
    m_app.SaveStdProfileSettings();
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

TEST_F(Settings, WithoutARegistryKeyNothingIsWritten) {
    // This application object never calls SetRegistryKey, so it has no profile path, and the
    // temporary folder must still be empty after the save.
    CWinApp plain;
    plain.m_pszAppName = "Ravo Test 无键";
    plain.LoadStdProfileSettings(4);
    plain.AddToRecentFileList("/x");
    plain.SaveStdProfileSettings();
    EXPECT_EQ(plain.GetProfilePath(), "");
    EXPECT_TRUE(QDir(m_config.path()).isEmpty());
}

}  // namespace
