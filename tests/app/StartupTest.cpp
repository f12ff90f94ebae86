// Start-up of the real application object: the window it opens without arguments, and what
// each command line does.

#include "app/MainFrm.h"
#include "app/RavoApp.h"
#include "framework/wnd/MainWnd.h"
#include "framework/wnd/Wnd.h"
#include "res/ResourceIds.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/Capture.h"
#include "tests/support/CaseName.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kTitle = "8数码问题 A*算法 演示程序 1.0";

// The application object as the program runs it, with its own settings folder.
class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_config.isValid());
        // A config folder of the test's own instead of the shared test-mode one, so tests
        // running side by side do not see each other's files.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        // In test mode QStandardPaths uses a folder of its own and ignores XDG_CONFIG_HOME, so the
        // variable set above works only with the mode off.
        QStandardPaths::setTestModeEnabled(false);
    }
    void TearDown() override {
        AfxWinTerm(m_app);
        QStandardPaths::setTestModeEnabled(true);
    }

    // The name put in front stands where a program finds its own name, so callers list only what a
    // user would type after it. True means InitInstance wants the message loop to run; after
    // false, GetExitCode tells a finished job from a failed one.
    bool Start(std::vector<std::string> args) {
        args.insert(args.begin(), "ravo");
        AfxWinInit(m_app, std::move(args));
        return m_app.InitInstance();
    }
    CMainFrame* Frame() const { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }
    std::string Profile() const {
        return m_config.path().toStdString() + "/Local AppWizard-Generated Applications/" +
               kTitle + ".ini";
    }

    // Declared before m_app and therefore destroyed after it, so the settings folder outlives the
    // application object.
    QTemporaryDir m_config;
    CRavoApp m_app;
};

TEST_F(Startup, WithoutArgumentsOpensTheEmptyWindowAndNoDialog) {
    ASSERT_TRUE(Start({}));
    CMainFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->GetWidget()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(frame->GetWidget()->windowTitle().toStdString(),
              std::string("A*算法求解 - ") + "8数码问题 A*算法演示 1.0");
    const QList<QLabel*> panes =
        frame->GetStatusBar().GetWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(panes.isEmpty());
    EXPECT_EQ(panes[0]->text().toStdString(), "就绪");
    auto* toolBar = qobject_cast<QToolBar*>(frame->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(toolBar, nullptr);
    EXPECT_TRUE(toolBar->isVisible());
    EXPECT_EQ(frame->GetMainWindow()->toolBarArea(toolBar), Qt::TopToolBarArea);
    EXPECT_FALSE(frame->GetMainWindow()->windowIcon().isNull());
    EXPECT_EQ(AfxGetAppTitle(), kTitle);

    // F1 opens the About box, Esc closes it.
    QApplication::setActiveWindow(frame->GetMainWindow());
    std::string caption;
    // The driver has to exist before the key press: F1 opens a modal box, and keyClick does not
    // return until that box has closed.
    ModalDriver driver([&caption](QDialog& dialog) {
        caption = dialog.windowTitle().toStdString();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::keyClick(frame->GetMainWindow(), Qt::Key_F1);
    EXPECT_TRUE(driver.Acted());
    EXPECT_EQ(caption, "关于");

    EXPECT_EQ(m_app.ExitInstance(), 0);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Profile())));
}

// One command line and what must come of it. Besides "@", an argument "@dir" stands for the folder
// that holds the file. Both are filled in while the test runs, as the temporary path is not known
// when the table is built.
struct ShellCase {
    const char* name;
    std::vector<std::string> args;  // "@" stands for an existing readable file
    bool window;                    // InitInstance goes on with a main window
    int exitCode;
    const char* boxText;  // a part of the message box, or "" for none
};

class ShellCommandTest : public Startup, public ::testing::WithParamInterface<ShellCase> {};

TEST_P(ShellCommandTest, CommandLineEndsOrOpensAsAsked) {
    const ShellCase& c = GetParam();
    QTemporaryDir files;
    const std::string document = files.path().toStdString() + "/board.txt";
    QFile file(QString::fromStdString(document));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("anything");
    file.close();
    std::vector<std::string> args;
    for (const std::string& arg : c.args) {
        // Only a whole argument is replaced: the PrintTo row becomes -pt, the path of board.txt,
        // printer, with the switch and the last word passed on as they stand.
        if (arg == "@") {
            args.push_back(document);
        } else if (arg == "@dir") {
            args.push_back(files.path().toStdString());
        } else {
            args.push_back(arg);
        }
    }

    MessageBoxCapture boxes;
    EXPECT_EQ(Start(args), c.window) << c.name;
    EXPECT_EQ(m_app.GetExitCode(), c.exitCode) << c.name;
    if (std::string(c.boxText).empty()) {
        EXPECT_TRUE(boxes.Calls().empty()) << c.name;
    } else {
        ASSERT_EQ(boxes.Calls().size(), 1u) << c.name;
        EXPECT_NE(boxes.Calls()[0].text.find(c.boxText), std::string::npos) << c.name;
        EXPECT_EQ(boxes.Calls()[0].caption, kTitle);
    }
    // Only the Open row goes on with a window, and its document is board.txt, so the title can be
    // written out here. A further row with a window must open that same file.
    if (c.window) {
        ASSERT_NE(Frame(), nullptr);
        EXPECT_EQ(Frame()->GetWidget()->windowTitle().toStdString(),
                  std::string("board.txt - ") + "8数码问题 A*算法演示 1.0");
        EXPECT_EQ(m_app.GetRecentFileList().front(),
                  QFileInfo(QString::fromStdString(document)).canonicalFilePath().toStdString());
    }
}

// Exit codes in the rows: 0 for work done, 1 for a document that could not be opened, which also
// brings a box, and 2, without a box, for -p lacking a name and for the -dde, -Embedding and
// -Automation switches.
const ShellCase kShellCases[] = {
    {"Open", {"@"}, true, 0, ""},
    {"Missing", {"/no/such/file"}, false, 1, "/no/such/file\n文件不存在。"},
    {"Folder", {"@dir"}, false, 1, "这不是一个普通文件。"},
    {"Print", {"-p", "@"}, false, 0, ""},
    {"PrintTo", {"-pt", "@", "printer"}, false, 0, ""},
    {"PrintMissing", {"-p", "/no/such/file"}, false, 1, "打开文档失败。"},
    {"PrintWithoutName", {"-p"}, false, 2, ""},
    {"Unregister", {"-Unregister"}, false, 0, ""},
    {"Dde", {"-dde"}, false, 2, ""},
    {"Embedding", {"-Embedding"}, false, 2, ""},
    {"Automation", {"-Automation"}, false, 2, ""},
    {"Help", {"--help"}, false, 0, ""},
    {"Version", {"--version"}, false, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Switches, ShellCommandTest, ::testing::ValuesIn(kShellCases),
                         NameOfCase());

TEST_F(Startup, RelativeNameEntersTheRecentListByFullPath) {
    QTemporaryDir files;
    QFile file(files.path() + "/b.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString previous = QDir::currentPath();
    MessageBoxCapture boxes;
    QDir::setCurrent(files.path());
    const bool started = Start({"./sub/../b.txt"});
    // The working folder goes back before the assertion, because a failed ASSERT leaves the
    // function and later tests would start in a folder that is already deleted.
    QDir::setCurrent(previous);
    ASSERT_FALSE(started) << "sub does not exist, so the path cannot be opened";

    // Ends the first start so that the same m_app can be started again; TearDown does this once
    // more for the second.
    AfxWinTerm(m_app);
    QDir::setCurrent(files.path());
    const bool opened = Start({"./b.txt"});
    QDir::setCurrent(previous);
    ASSERT_TRUE(opened);
    EXPECT_EQ(m_app.GetRecentFileList().front(),
              QFileInfo(files.path() + "/b.txt").canonicalFilePath().toStdString());
}

// Counts the main windows shown while it lives.
class ShowWatcher : public QObject {
public:
    // A filter on the application object sees events on their way to every widget, so the watcher
    // need not know the window, which does not exist yet when it is made.
    ShowWatcher() { qApp->installEventFilter(this); }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }
    int Shown() const { return m_shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Counting the events also catches a window shown and hidden again, which a look at
        // isVisible afterwards would miss. Returning false passes the event on.
        if (event->type() == QEvent::Show && qobject_cast<QMainWindow*>(watched)) ++m_shown;
        return false;
    }

private:
    int m_shown = 0;
};

TEST_F(Startup, PrintOpensTheDocumentAndEndsWithoutEverShowingTheWindow) {
    QTemporaryDir files;
    QFile file(files.path() + "/board.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ShowWatcher watcher;
    EXPECT_FALSE(Start({"-p", file.fileName().toStdString()}));
    EXPECT_EQ(m_app.GetExitCode(), 0);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_NE(Frame()->GetActiveDocument(), nullptr);
    EXPECT_FALSE(Frame()->GetWidget()->isVisible());
    EXPECT_EQ(watcher.Shown(), 0);
}

TEST_F(Startup, StatusBarThatCannotBeCreatedEndsWithoutAWindowButWritesTheSettings) {
    TraceCapture trace;
    MessageBoxCapture boxes;
    {
        BarRefusal refusal(AFX_IDW_STATUS_BAR);
        EXPECT_FALSE(Start({}));
    }
    EXPECT_EQ(trace.Lines(), "Failed to create status bar\n");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"建立空文档失败。"});
    EXPECT_EQ(Frame(), nullptr);
    m_app.ExitInstance();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Profile())));
}

// A quit signal while the program runs closes it as its quit command does: any open box first,
// then the window; the loop ends normally with status 0, the settings are written, and the
// signal's own disposition is back once the loop has ended.
struct QuitSignalCase {
    const char* name;
    int signal;
    bool aboutBoxOpen;
};

class QuitSignalTest : public Startup, public ::testing::WithParamInterface<QuitSignalCase> {};

TEST_P(QuitSignalTest, ClosesBoxesAndTheWindowAsTheQuitCommandDoes) {
    const QuitSignalCase& row = GetParam();
    QTemporaryDir files;
    QFile file(files.path() + "/board.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(Start({file.fileName().toStdString()}));
    QWidget* window = Frame()->GetMainWindow();

    bool boxSeen = false;
    QTimer poll;
    poll.setInterval(0);
    // With interval 0 the timer fires on each pass of the event loop, also in the nested loop of
    // an open box. When a box is wanted it keeps waiting until one is up; then it notes whether a
    // box was there and stops itself before raising, so the signal is sent once.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (row.aboutBoxOpen && QApplication::activeModalWidget() == nullptr) return;
        boxSeen = QApplication::activeModalWidget() != nullptr;
        poll.stop();
        ::raise(row.signal);
    });
    poll.start();
    if (row.aboutBoxOpen) {
        // Queued so that it runs inside Run. The key press blocks in the box's own loop, and
        // called directly it would open the box before Run had started.
        QTimer::singleShot(0, window, [window] {
            QApplication::setActiveWindow(window);
            QTest::keyClick(window, Qt::Key_F1);
        });
    }
    // A loop the signal fails to end fails the test instead of hanging it.
    QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(99); });

    // The fallback timer would make this 99, which keeps a hang apart from a normal end.
    EXPECT_EQ(m_app.Run(), 0);
    EXPECT_EQ(boxSeen, row.aboutBoxOpen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_FALSE(Frame()->GetWidget()->isVisible());
    QFile profile(QString::fromStdString(Profile()));
    ASSERT_TRUE(profile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(profile.readAll().contains(
        QFileInfo(file.fileName()).canonicalFilePath().toUtf8()));
    struct sigaction now = {};
    // With a null new action, sigaction only reads the current disposition and changes nothing.
    ASSERT_EQ(::sigaction(row.signal, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

const QuitSignalCase kQuitSignalCases[] = {
    {"Term", SIGTERM, false},
    {"Int", SIGINT, false},
    {"Hup", SIGHUP, false},
    {"TermWithTheAboutBoxOpen", SIGTERM, true},
    {"HupWithTheAboutBoxOpen", SIGHUP, true},
};
INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, ::testing::ValuesIn(kQuitSignalCases),
                         NameOfCase());

TEST_F(Startup, UnregisterWritesNoSettings) {
    EXPECT_FALSE(Start({"-Unregister"}));
    // ExitInstance is called all the same, to show that it leaves no file behind after this
    // switch, unlike after the failed start with a refused status bar.
    m_app.ExitInstance();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Profile())));
}

}  // namespace

namespace {

// A name too long for the system: the box says so in the system's words and shows the name
// shortened in the middle.
TEST_F(Startup, ANameTooLongGetsTheSystemsReasonAndFitsTheBox) {
    QTemporaryDir files;
    // 300 bytes, more than the 255 that common Linux file systems allow for one name, so the open
    // fails with ENAMETOOLONG and no file has to be made.
    const std::string name = std::string(150, 'a') + std::string(150, 'z');
    const std::string path = files.path().toStdString() + "/" + name;
    MessageBoxCapture boxes;
    EXPECT_FALSE(Start({path}));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    const std::string& text = boxes.Calls()[0].text;
    EXPECT_NE(text.find(std::string("\n") + std::strerror(ENAMETOOLONG)), std::string::npos)
        << text;
    EXPECT_EQ(text.find("文件不存在"), std::string::npos) << text;
    EXPECT_EQ(text.find(name), std::string::npos) << "the whole name runs past the box";
    // The shortened name keeps its start and its end: the first 30 characters of the path follow a
    // line break, and the last 30 letters z stand between the ellipsis and the next break.
    EXPECT_NE(text.find("\n" + path.substr(0, 30)), std::string::npos) << text;
    EXPECT_NE(text.find("…" + std::string(30, 'z') + "\n"), std::string::npos) << text;
}

}  // namespace
