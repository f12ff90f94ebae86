// The settings file as bytes: a recent-file name that is not UTF-8 is stored so that it reads
// back byte for byte (and through QSettings too), names that are text stay readable, and a
// large file is opened once when read and replaced once at exit, keeping all it holds besides.

#include "framework/app/WinApp.h"
#include "tests/support/CaseName.h"
#include "tests/support/StderrCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

namespace {

constexpr const char* kKey = "Local AppWizard-Generated Applications";
constexpr const char* kName = "Ravo Test 字节";

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        QStandardPaths::setTestModeEnabled(false);
        QDir().mkpath(Folder());
    }
    void TearDown() override { QStandardPaths::setTestModeEnabled(true); }
    QString Folder() const { return m_config.path() + "/" + kKey; }
    QString Path() const { return Folder() + "/" + kName + ".ini"; }
    void Configure(CWinApp& app) const {
        app.m_pszAppName = kName;
        app.SetRegistryKey(kKey);
    }
    QByteArray Bytes() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void Write(const QByteArray& bytes) const {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The list after a save and a load by a second application object.
    std::string SaveAndReload(const std::string& name) {
        CWinApp first;
        Configure(first);
        first.LoadStdProfileSettings(4);
        first.AddToRecentFileList(name);
        first.SaveStdProfileSettings();
        CWinApp second;
        Configure(second);
        second.LoadStdProfileSettings(4);
        return second.GetRecentFileList().front();
    }

    QTemporaryDir m_config;
};

struct NameCase {
    const char* name;
    std::string bytes;  // the recent-file name
    const char* line;   // its line in the file
};

class RecentName : public SettingsFile, public ::testing::WithParamInterface<NameCase> {};

TEST_P(RecentName, IsStoredSoThatItReadsBackByteForByte) {
    const NameCase& c = GetParam();
    StderrCapture err;
    EXPECT_EQ(SaveAndReload(c.bytes), c.bytes);
    EXPECT_EQ(err.Text(), "") << "the file stays one the program reads and writes";
    EXPECT_TRUE(Bytes().contains(QByteArray("\nFile1=") + c.line + "\n")) << Bytes().toStdString();
    // QSettings reads the same: text as a string, other bytes as a byte array.
    QSettings settings(Path(), QSettings::IniFormat);
    const QVariant value = settings.value("Recent File List/File1");
    const QByteArray bytes = QByteArray::fromStdString(c.bytes);
    if (QString::fromUtf8(bytes).toUtf8() == bytes) {
        EXPECT_EQ(value.toString(), QString::fromUtf8(bytes));
    } else {
        EXPECT_EQ(value.toByteArray(), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, RecentName,
    ::testing::ValuesIn(std::vector<NameCase>{
        {"NotUtf8", "/tmp/\xff\xfe.png", "@ByteArray(/tmp/\\xff\\xfe.png)"},
        {"NotUtf8ThenAHexDigit", "/tmp/\xff" "a.png", "@ByteArray(/tmp/\\xff\\x61.png)"},
        {"TextAndABadByte", "/home/u/新\xff", "@ByteArray(/home/u/\\xe6\\x96\\xb0\\xff)"},
        {"ChineseStaysReadable", "/home/u/新.txt", "/home/u/新.txt"},
        {"CommaIsQuoted", "/a,b=c;d", "\"/a,b=c;d\""},
        {"LeadingAt", "@home", "@@home"},
        {"QuoteAndBackslash", "/a\"b\\c", "/a\\\"b\\\\c"},
        {"TabAndControl", "/a\tb\x01" "1", "/a\\tb\\x1\\x31"},
        {"TrailingBlank", "/a ", "\"/a \""},
    }),
    NameOfCase());

struct EditCase {
    const char* name;
    QByteArray before;
    QByteArray after;  // once "/new" has joined the list
};

class SettingsEdit : public SettingsFile, public ::testing::WithParamInterface<EditCase> {};

TEST_P(SettingsEdit, ChangesOnlyTheProgramsOwnLines) {
    const EditCase& c = GetParam();
    Write(c.before);
    EXPECT_EQ(SaveAndReload("/new"), "/new");
    EXPECT_EQ(Bytes().toStdString(), c.after.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsEdit,
    ::testing::ValuesIn(std::vector<EditCase>{
        {"Empty", "", "[Recent%20File%20List]\nFile1=/new\n"},
        {"LastLineWithoutLineEnd", "[Settings]\nPreviewPages=3",
         "[Settings]\nPreviewPages=3\n\n[Recent%20File%20List]\nFile1=/new\n"},
        {"HeaderWithoutLineEnd", "[A]\nx=1\n[Recent%20File%20List]",
         "[A]\nx=1\n[Recent%20File%20List]\nFile1=/new\n"},
        {"OtherSectionsAroundStay",
         "[A]\nx = 1\n\n[Recent File List]\nFile2=/old\nFile9=/stale\n\n[B]\ny=\"2\"\n",
         "[A]\nx = 1\n\n[Recent File List]\nFile1=/new\nFile3=/old\n\n[B]\ny=\"2\"\n"},
        {"WindowsLineEnds", "[Recent%20File%20List]\r\nFile1=/old\r\n[B]\r\ny=2\r\n",
         "[Recent%20File%20List]\r\nFile1=/new\r\nFile2=/old\r\n[B]\r\ny=2\r\n"},
    }),
    NameOfCase());

// What QSettings wrote (a string, or bytes as a byte array) is read as the same bytes.
TEST_F(SettingsFile, ReadsWhatQSettingsWrote) {
    const std::map<std::string, QVariant> values{
        {"File1", QString::fromUtf8("/home/u/新 ,=;\"\\.txt")},
        {"File2", QByteArray("/tmp/\xff\xfe\x01" "7.png")},
        {"File3", QString::fromUtf8("@at")},
        {"File4", QString::fromUtf8(" /blank ")},
    };
    {
        QSettings settings(Path(), QSettings::IniFormat);
        for (const auto& [key, value] : values) {
            settings.setValue(QString::fromLatin1("Recent File List/") + key.c_str(), value);
        }
    }
    CWinApp app;
    Configure(app);
    app.LoadStdProfileSettings(4);
    const std::vector<std::string> expected{"/home/u/新 ,=;\"\\.txt", "/tmp/\xff\xfe\x01" "7.png",
                                            "@at", " /blank "};
    EXPECT_EQ(app.GetRecentFileList(), expected) << Bytes().toStdString();
}

// Counts what happens to the files of one folder while it lives.
class FolderWatch {
public:
    explicit FolderWatch(const QString& folder) : m_fd(::inotify_init1(IN_NONBLOCK)) {
        ::inotify_add_watch(m_fd, folder.toUtf8().constData(), IN_OPEN | IN_MOVED_TO);
    }
    ~FolderWatch() { ::close(m_fd); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    struct Counts {
        int opened = 0;
        int replaced = 0;  // moved onto its name
    };
    // What happened to the named file since the last call.
    Counts Take(const std::string& name) {
        Counts counts;
        alignas(inotify_event) char buffer[1 << 16];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && name == event->name) {
                    counts.opened += (event->mask & IN_OPEN) != 0;
                    counts.replaced += (event->mask & IN_MOVED_TO) != 0;
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
        return counts;
    }

private:
    int m_fd;
};

// A large file of other sections: the program's own two, then many keys of another.
QByteArray LargeSettings() {
    QByteArray bytes("[Recent%20File%20List]\nFile1=/old\n\n[Settings]\nPreviewPages=2\n\n"
                     "[Other]\n");
    for (int i = 0; bytes.size() < 4 * 1024 * 1024; ++i) {
        bytes += "key" + QByteArray::number(i) + "=" + QByteArray(60, 'v') + "\n";
    }
    return bytes;
}

TEST_F(SettingsFile, ALargeFileIsOpenedOnceAtStartAndReplacedOnceAtExit) {
    const QByteArray before = LargeSettings();
    Write(before);
    const std::string file = std::string(kName) + ".ini";
    FolderWatch watch(Folder());
    CWinApp app;
    Configure(app);
    app.LoadStdProfileSettings(4);
    EXPECT_EQ(app.GetProfileInt("Settings", "PreviewPages", 0), 2);
    EXPECT_EQ(app.GetProfileString("Other", "key1"), std::string(60, 'v'));
    EXPECT_EQ(watch.Take(file).opened, 1);

    app.AddToRecentFileList("/new");
    app.SaveStdProfileSettings();
    const FolderWatch::Counts exit = watch.Take(file);
    EXPECT_EQ(exit.opened, 0) << "the new text goes to a file beside it";
    EXPECT_EQ(exit.replaced, 1);
    const QByteArray after = Bytes();
    EXPECT_TRUE(after.startsWith("[Recent%20File%20List]\nFile1=/new\nFile2=/old\n\n[Settings]"))
        << after.left(80).toStdString();
    EXPECT_EQ(after.mid(after.indexOf("[Other]")), before.mid(before.indexOf("[Other]")))
        << "every other line stays as it was";
}

TEST_F(SettingsFile, IsReplacedOnceAtExitAndNotAtAllWhenNothingChanged) {
    Write(LargeSettings());
    const std::string file = std::string(kName) + ".ini";
    FolderWatch watch(Folder());
    {
        CWinApp app;
        Configure(app);
        app.LoadStdProfileSettings(4);
        app.AddToRecentFileList("/new");
        app.SaveStdProfileSettings();
    }
    EXPECT_EQ(watch.Take(file).replaced, 1);
    {
        CWinApp app;
        Configure(app);
        app.LoadStdProfileSettings(4);
        app.SaveStdProfileSettings();
    }
    EXPECT_EQ(watch.Take(file).replaced, 0);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file is left";
}

// The replacement keeps the mode the user gave the file; a read-only file is left alone with
// one warning line.
TEST_F(SettingsFile, KeepsItsModeAndAReadOnlyFileIsNotWritten) {
    Write("[Recent%20File%20List]\nFile1=/old\n");
    ASSERT_EQ(::chmod(Path().toUtf8().constData(), 0640), 0);
    EXPECT_EQ(SaveAndReload("/new"), "/new");
    struct stat info {};
    ASSERT_EQ(::stat(Path().toUtf8().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    ASSERT_EQ(::chmod(Path().toUtf8().constData(), 0444), 0);
    const QByteArray before = Bytes();
    StderrCapture err;
    EXPECT_EQ(SaveAndReload("/newer"), "/new");
    const std::string warning = err.Text();
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(warning, "warning: settings file '" + Path().toStdString() +
                           "' cannot be written: Permission denied\n");
}

}  // namespace
