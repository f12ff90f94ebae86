// Where the settings go for each HOME and XDG_CONFIG_HOME a careless or hostile environment
// gives: without an absolute XDG_CONFIG_HOME and a real home, no settings are read or written,
// one warning line says so, and no folder is made anywhere. Homes, config folders and the
// current folder are all made inside a temporary folder.

#include "framework/app/WinApp.h"
#include "tests/support/CaseName.h"
#include "tests/support/StderrCapture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

namespace {

constexpr const char* kKey = "Local AppWizard-Generated Applications";
constexpr const char* kName = "Ravo Test 家";

// "@" in a value stands for the temporary folder.
struct HomeCase {
    const char* name;
    std::optional<std::string> home;           // nothing: unset
    std::optional<std::string> xdgConfigHome;  // nothing: unset
    const char* settingsFolder;                // where the file goes, "@..."; "" for nowhere
};

std::set<std::string> Tree(const QString& root) {
    std::set<std::string> paths;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths.insert(it.next().mid(root.size()).toStdString());
    return paths;
}

// Sets or removes a variable of this process, and puts it back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A temporary root with a real home, a plain file, and a current folder inside it.
class HomeFolders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        QStandardPaths::setTestModeEnabled(false);
        // A real home, a plain file, and the current folder with folders of the relative names.
        for (const char* folder : {"/home", "/cwd/home", "/cwd/config", "/xdg"}) {
            QDir().mkpath(m_root.path() + folder);
        }
        QFile file(m_root.path() + "/file");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_root.path() + "/cwd");
    }
    void TearDown() override {
        QDir::setCurrent(m_previous);
        QStandardPaths::setTestModeEnabled(true);
    }
    std::optional<std::string> Expand(const std::optional<std::string>& value) const {
        if (!value || value->empty() || value->front() != '@') return value;
        return m_root.path().toStdString() + value->substr(1);
    }

    QTemporaryDir m_root;
    QString m_previous;
};

class SettingsHome : public HomeFolders, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(SettingsHome, GoesOnlyUnderARealHomeOrAnAbsoluteConfigFolder) {
    const HomeCase& c = GetParam();
    const ScopedVariable home("HOME", Expand(c.home));
    const ScopedVariable xdg("XDG_CONFIG_HOME", Expand(c.xdgConfigHome));
    const std::set<std::string> before = Tree(m_root.path());
    const std::string expected =
        *c.settingsFolder ? *Expand(c.settingsFolder) + "/" + kKey + "/" + kName + ".ini" : "";

    CWinApp app;
    app.m_pszAppName = kName;
    app.SetRegistryKey(kKey);
    // Nothing is made before the path is known to be right.
    ASSERT_EQ(app.GetProfilePath(), expected);
    StderrCapture err;
    app.LoadStdProfileSettings(4);
    app.AddToRecentFileList("/doc");
    app.SaveStdProfileSettings();
    const std::string warning = err.Text();

    std::set<std::string> made;
    std::ranges::set_difference(Tree(m_root.path()), before, std::inserter(made, made.end()));
    if (expected.empty()) {
        EXPECT_TRUE(made.empty()) << *made.begin();
        EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
        EXPECT_EQ(warning.rfind("warning: no settings are read or written: ", 0), 0u) << warning;
    } else {
        EXPECT_TRUE(QFile::exists(QString::fromStdString(expected))) << expected;
        EXPECT_EQ(warning, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Environments, SettingsHome,
    ::testing::ValuesIn(std::vector<HomeCase>{
        {"HomeUnset", std::nullopt, std::nullopt, ""},
        {"HomeEmpty", "", std::nullopt, ""},
        {"HomeAndConfigEmpty", "", "", ""},
        {"HomeMissing", "@/nonexistent/x", std::nullopt, ""},
        {"HomeRelative", "home", std::nullopt, ""},
        {"HomeIsAFile", "@/file", std::nullopt, ""},
        {"RelativeConfigWithoutHome", std::nullopt, "config", ""},
        {"RelativeConfigIsIgnored", "@/home", "config", "@/home/.config"},
        {"RealHome", "@/home", std::nullopt, "@/home/.config"},
        {"RealHomeWithTrailingSlash", "@/home/", std::nullopt, "@/home/.config"},
        {"AbsoluteConfigWithoutHome", std::nullopt, "@/xdg", "@/xdg"},
        {"AbsoluteConfigNotYetMade", "@/home", "@/xdg/new", "@/xdg/new"},
    }),
    NameOfCase());

// A config folder the settings cannot live in (a plain file, a name that is not UTF-8, one under
// a folder that does not exist, which is not made, nor anything above it): one warning line in
// words, and nothing made or written.
struct UnusableCase {
    const char* name;
    const char* xdgConfigHome;  // "@..."
    const char* warning;        // what follows the settings file's name; "@" for the root
};

class UnusableConfigFolder : public HomeFolders,
                             public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableConfigFolder, GivesOneWarningInWordsAndMakesNothing) {
    const UnusableCase& c = GetParam();
    ASSERT_EQ(::mkdir(Expand("@/\xff")->c_str(), 0700), 0);
    const ScopedVariable home("HOME", Expand("@/home"));
    const ScopedVariable xdg("XDG_CONFIG_HOME", Expand(c.xdgConfigHome));
    const std::set<std::string> before = Tree(m_root.path());
    CWinApp app;
    app.m_pszAppName = kName;
    app.SetRegistryKey(kKey);
    StderrCapture err;
    app.LoadStdProfileSettings(4);
    app.AddToRecentFileList("/doc");
    app.SaveStdProfileSettings();
    EXPECT_EQ(Tree(m_root.path()), before);
    QString warning = QString::fromUtf8(c.warning);
    warning.replace(QLatin1Char('@'), m_root.path());
    EXPECT_EQ(err.Text(), "warning: settings file '" + app.GetProfilePath() + "' " +
                              warning.toStdString() + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnusableConfigFolder,
    ::testing::ValuesIn(std::vector<UnusableCase>{
        {"AFile", "@/file",
         "lies under a name that is not a folder; the defaults are used and the file is never "
         "written"},
        {"NotUtf8", "@/\xff",
         "has a name that is not UTF-8, which QSettings cannot open; the defaults are used and "
         "the file is never written"},
        {"UnderAMissingFolder", "@/missing/config",
         "cannot be written: @/missing/config: No such file or directory"},
    }),
    NameOfCase());

}  // namespace
