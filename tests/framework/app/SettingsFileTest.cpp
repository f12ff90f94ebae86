// The settings file as bytes: a recent-file name that is not UTF-8 is stored so that it reads
// back byte for byte (and through QSettings too), names that are text stay readable, a
// hand-edited file reads as QSettings reads it, and a large file is replaced once at exit,
// keeping its other sections and keys and its own line ends.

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
#include <sys/wait.h>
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

// What QSettings reads of the file: every key with its value as bytes ("" for a value that is
// no string).
std::map<std::string, std::string> ReadByQSettings(const QString& path) {
    QSettings settings(path, QSettings::IniFormat);
    std::map<std::string, std::string> values;
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        std::string bytes;
        if (value.typeId() == QMetaType::QByteArray) bytes = value.toByteArray().toStdString();
        if (value.typeId() == QMetaType::QString) bytes = value.toString().toStdString();
        values[key.toStdString()] = bytes;
    }
    return values;
}

std::map<std::string, std::string> WithoutRecentList(std::map<std::string, std::string> values) {
    std::erase_if(values, [](const auto& entry) {
        return entry.first.starts_with("Recent File List/");
    });
    return values;
}

struct EditCase {
    const char* name;
    QByteArray before;
    const char* lineEnd;  // the only line end the file has afterwards
};

class SettingsEdit : public SettingsFile, public ::testing::WithParamInterface<EditCase> {};

TEST_P(SettingsEdit, KeepsTheOtherSectionsAndKeysAndTheLineEnds) {
    const EditCase& c = GetParam();
    Write(c.before);
    const std::map<std::string, std::string> others = WithoutRecentList(ReadByQSettings(Path()));
    EXPECT_EQ(SaveAndReload("/new"), "/new");
    const QByteArray after = Bytes();
    EXPECT_EQ(WithoutRecentList(ReadByQSettings(Path())), others) << after.toStdString();
    QByteArray rest = after;
    rest.replace(c.lineEnd, "");
    EXPECT_FALSE(rest.contains('\r') || rest.contains('\n')) << after.toStdString();
    EXPECT_TRUE(after.endsWith(c.lineEnd)) << after.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsEdit,
    ::testing::ValuesIn(std::vector<EditCase>{
        {"Empty", "", "\n"},
        {"LastLineWithoutLineEnd", "[Settings]\nPreviewPages=3", "\n"},
        {"HeaderWithoutLineEnd", "[A]\nx=1\n[Recent%20File%20List]", "\n"},
        {"OtherSectionsAroundStay",
         "[A]\nx = 1\n\n[Recent File List]\nFile2=/old\nFile9=/stale\n\n[B]\ny=\"2\"\n", "\n"},
        {"WindowsLineEnds", "[Recent%20File%20List]\r\nFile1=/old\r\n[B]\r\ny=2\r\n", "\r\n"},
        {"CarriageReturnsOnly", "[Recent%20File%20List]\rFile1=/old\r[B]\ry=2\r", "\r"},
        {"ByteOrderMark", "\xEF\xBB\xBF[B]\ny=2\n[Recent%20File%20List]\nFile1=/old\n", "\n"},
    }),
    NameOfCase());

// A hand-edited file reads as QSettings reads it, whatever the program would have written.
struct HandCase {
    const char* name;
    QByteArray bytes;
};

class HandEdited : public SettingsFile, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HandEdited, ReadsAsQSettingsReadsIt) {
    Write(GetParam().bytes);
    const StderrCapture quiet;  // a file with a comment is read with one warning line
    const std::map<std::string, std::string> expected = ReadByQSettings(Path());
    CWinApp app;
    Configure(app);
    app.LoadStdProfileSettings(4);
    for (int i = 0; i < 4; ++i) {
        const std::string key = "Recent File List/File" + std::to_string(i + 1);
        const auto it = expected.find(key);
        EXPECT_EQ(app.GetRecentFileList()[i], it == expected.end() ? "" : it->second) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HandEdited,
    ::testing::ValuesIn(std::vector<HandCase>{
        {"ByteOrderMark", "\xEF\xBB\xBF[Recent File List]\nFile1=/bom\n[Settings]\nPreviewPages=2\n"},
        {"CarriageReturnsOnly", "[Recent File List]\rFile1=/cr\rFile2=/two\r[Settings]\rPreviewPages=3"},
        {"WindowsLineEnds", "[Recent File List]\r\nFile1=/crlf\r\n\r\nFile2=/b\r\n"},
        {"SemicolonInAValue", "[Recent File List]\nFile1=/a;b\nFile2=/c\n"},
        {"QuotedValues", "[Recent File List]\nFile1=\"/a;b,c\"\nFile2=\" /d \"\nFile3=/e,f\n"},
        {"ByteArray", "[Recent File List]\nFile1=@ByteArray(/x\\xff\\x41)\nFile2=@@at\n"},
        // Only a value that starts so is decoded as a data stream: these are names.
        {"VariantWordsInNames", "[Recent File List]\nFile1=@@Variant(x)\nFile2=/a/@Variant(b)\n"
                                "File3=\" @Variant(c)\"\nFile4=@Variants\n"},
        {"Escapes", "[Recent File List]\nFile1=/a\\tb\\x41\\\\c\\\"d\nFile2=\\101\n"},
        {"TrailingBackslash", "[Recent File List]\nFile1=/a\\\n/b\nFile2=/c\\\r\n/d\n"},
        {"QuoteAcrossLines", "[Recent File List]\nFile1=\"/a\n/b\"\nFile2=/c\n"},
        {"KeysBeforeAnySection", "File1=/top\n[Recent%20File%20List]\nFile2=/x\n"},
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

TEST_F(SettingsFile, ALargeFileIsReplacedOnceAtExitAndKeepsItsOtherKeys) {
    Write(LargeSettings());
    const std::map<std::string, std::string> others = WithoutRecentList(ReadByQSettings(Path()));
    const std::string file = std::string(kName) + ".ini";
    CWinApp app;
    Configure(app);
    app.LoadStdProfileSettings(4);
    EXPECT_EQ(app.GetProfileInt("Settings", "PreviewPages", 0), 2);
    EXPECT_EQ(app.GetProfileString("Other", "key1"), std::string(60, 'v'));

    FolderWatch watch(Folder());
    app.AddToRecentFileList("/new");
    app.SaveStdProfileSettings();
    const FolderWatch::Counts exit = watch.Take(file);
    EXPECT_EQ(exit.opened, 0) << "the new text goes to a file beside it";
    EXPECT_EQ(exit.replaced, 1);
    const QByteArray after = Bytes();
    EXPECT_TRUE(after.contains("[Recent%20File%20List]\nFile1=/new\nFile2=/old\n"))
        << after.left(80).toStdString();
    EXPECT_EQ(WithoutRecentList(ReadByQSettings(Path())), others)
        << "every other key stays as it was";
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

// A settings file that is a link to a regular file elsewhere: the file it names is replaced,
// and the link stays.
TEST_F(SettingsFile, ALinkIsFollowedAndStays) {
    const QString real = m_config.path() + "/real.ini";
    {
        QFile file(real);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Recent%20File%20List]\nFile1=/old\n");
    }
    ASSERT_TRUE(QFile::link(real, Path()));
    EXPECT_EQ(SaveAndReload("/new"), "/new");
    EXPECT_TRUE(QFileInfo(Path()).isSymLink());
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("File1=/new\nFile2=/old\n"));
}

// A pid no process has: a child that has ended and been waited for.
pid_t DeadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A write killed half way leaves its temporary file (and QSettings' own files beside it); the
// next write removes those of processes that are gone, and only those.
TEST_F(SettingsFile, AWriteRemovesTheTemporaryFilesOfProcessesThatAreGone) {
    const QString base = Folder() + "/." + kName + ".ini.";
    const QString dead = base + QString::number(DeadPid()) + ".0.tmp";
    const QStringList gone{dead, dead + ".lock", dead + ".Ab12Cd"};
    const QStringList kept{base + QString::number(::getppid()) + ".0.tmp", base + "x.0.tmp",
                           base + "12.0.tmpx", Folder() + "/other.ini.1.0.tmp"};
    for (const QString& name : gone + kept) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    EXPECT_EQ(SaveAndReload("/new"), "/new");
    for (const QString& name : gone) EXPECT_FALSE(QFile::exists(name)) << name.toStdString();
    for (const QString& name : kept) EXPECT_TRUE(QFile::exists(name)) << name.toStdString();
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), kept.size() + 1);
}

}  // namespace
