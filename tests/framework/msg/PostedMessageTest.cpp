/*
 * Tests how messages posted to the main window are queued and delivered, and what a message box
 * takes from the application. A test names a window with AfxSetMainWnd, posts kCode with a telling
 * lParam and lets an event loop run; the message map then routes the message to OnCode, which
 * appends the lParam to received, so that list shows both arrival and order. The main window is
 * global state, so each test sets the one it needs first.
 */
#include "framework/wnd/AfxApp.h"
#include "framework/wnd/MainWnd.h"
#include "framework/wnd/Wnd.h"

#include "tests/support/Capture.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr UINT kCode = WM_USER + 1;

class Receiver : public CWnd {
public:
    Receiver() { Attach(new QWidget, /*owned=*/true); }

    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {msgmap::Message<&Receiver::OnCode>(kCode)};
        // Static, since the returned pointer must stay valid after the call; the first argument
        // chains on to the map of CWnd.
        static const MessageMap map{&CWnd::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    std::vector<LPARAM> received;

private:
    LRESULT OnCode(WPARAM, LPARAM l) {
        received.push_back(l);
        return 0;
    }
};

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override { AfxSetMainWnd(&main); }
    // Clears the global while main is still alive: the fixture's members are destroyed only after
    // TearDown.
    void TearDown() override { AfxSetMainWnd(nullptr); }
    Receiver main;
};

TEST_F(MainWindowFixture, PostIsQueuedNotSentAndArrivesInOrder) {
    EXPECT_TRUE(AfxPostToMainWnd(kCode, 0, 2));
    EXPECT_TRUE(AfxPostToMainWnd(kCode, 0, 3));
    EXPECT_TRUE(main.received.empty());  // nothing runs before an event loop does
    QApplication::processEvents();
    EXPECT_EQ(main.received, (std::vector<LPARAM>{2, 3}));
}

TEST_F(MainWindowFixture, PostArrivesWhileAModalLoopRuns) {
    QDialog modal;
    // A zero timer fires only once a loop runs, so the post is made from inside modal.exec(), not
    // before it.
    QTimer::singleShot(0, &modal, [] { AfxPostToMainWnd(kCode, 0, 7); });
    // The dialog's own loop must deliver the post; it closes once the post has arrived (or,
    // should it never arrive, after a generous guard so the test fails instead of hanging).
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &modal, [&] {
        if (!main.received.empty()) modal.reject();
    });
    poll.start(0);
    QTimer::singleShot(5000, &modal, &QDialog::reject);
    modal.exec();
    EXPECT_EQ(main.received, std::vector<LPARAM>{7});
}

TEST(PostedMessage, WithoutAMainWindowThePostFailsQuietly) {
    PostCapture posts;
    AfxSetMainWnd(nullptr);
    EXPECT_FALSE(AfxPostToMainWnd(kCode, 0, 1));
    // The failed post is still recorded, with a null target and its lParam intact.
    ASSERT_EQ(posts.Posts().size(), 1u);
    EXPECT_EQ(posts.Posts()[0].target, nullptr);
    EXPECT_EQ(posts.Posts()[0].lParam, 1);
}

TEST(PostedMessage, PendingPostsToADestroyedWindowAreDropped) {
    auto receiver = std::make_unique<Receiver>();
    AfxSetMainWnd(receiver.get());
    EXPECT_TRUE(AfxPostToMainWnd(kCode, 0, 1));
    receiver.reset();  // also forgets it as the main window
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    QApplication::processEvents();  // must not reach freed memory
    EXPECT_FALSE(AfxPostToMainWnd(kCode, 0, 2));
}

TEST(MessageBoxSeam, AfxMessageBoxUsesTheApplicationTitleAndMainWindow) {
    MessageBoxCapture boxes;
    Receiver main;
    AfxSetMainWnd(&main);
    AfxSetAppTitle("标题");
    EXPECT_EQ(AfxMessageBox("文本"), IDOK);
    AfxSetMainWnd(nullptr);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "文本");
    EXPECT_EQ(boxes.Calls()[0].caption, "标题");
    EXPECT_EQ(boxes.Calls()[0].owner, &main);
}

}  // namespace
