// The program's dialogs and boxes with the framework's own frame (the one they get where Qt
// would draw a frame with minimize and maximize buttons): a caption bar with the title, one
// close box that does what Esc does, and the client area as it is without the frame. With the
// own frame off they are unchanged.

#include "tests/app/ShellFixture.h"

#include "app/AboutDlg.h"
#include "app/MainFrm.h"
#include "dialogs/AdvancedInputDlg.h"
#include "dialogs/SimpleInputDlg.h"
#include "framework/wnd/OwnCaption.h"
#include "tests/support/CaseName.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PixelUtil.h"

#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

struct CaptionCase {
    const char* name;
    // Opens the dialog or box modally over the shell with the action driving it; returns the
    // result of the modal call.
    std::function<int(ShellFrame&, ModalDriver::Action)> open;
    // What closing it by its close box (and by Esc) gives.
    int closed;
};

template <class Dialog>
int OpenDialog(ShellFrame&, ModalDriver::Action action) {
    Dialog dialog;
    return RunModal(dialog, std::move(action));
}

int OpenOutcomeBox(ShellFrame& shell, ModalDriver::Action action) {
    ModalDriver driver(std::move(action));
    const int result = shell.Frame().MessageBox("搜索完成\n恭喜恭喜找到结果", "8数码问题_A*算法");
    EXPECT_TRUE(driver.Acted());
    return result;
}

const CaptionCase kWindows[] = {
    {"OutcomeBox", &OpenOutcomeBox, IDOK},
    {"AboutDialog", &OpenDialog<CAboutDlg>, IDCANCEL},
    {"SimpleInputDialog", &OpenDialog<CSimpleInputDlg>, IDCANCEL},
    {"AdvancedInputDialog", &OpenDialog<CAdvancedInputDlg>, IDCANCEL},
};

// Sets the use of the own frame for one test.
class CaptionUse {
public:
    explicit CaptionUse(OwnCaptionUse use) : m_before(AfxSetOwnCaptionUse(use)) {}
    ~CaptionUse() { AfxSetOwnCaptionUse(m_before); }
    CaptionUse(const CaptionUse&) = delete;
    CaptionUse& operator=(const CaptionUse&) = delete;

private:
    OwnCaptionUse m_before;
};

QWidget* CaptionBarOf(const QDialog& dialog) {
    return dialog.findChild<QWidget*>(QStringLiteral("ownCaption"), Qt::FindDirectChildrenOnly);
}

// What one showing of the window looked like.
struct Seen {
    bool frameless = false;
    QWidget* bar = nullptr;
    QString title;
    QString barName;
    QStringList barButtons;
    int titleInk = 0;
    QImage image;
    QRect client;
};

Seen Look(QDialog& dialog) {
    Seen seen;
    seen.frameless = dialog.windowFlags().testFlag(Qt::FramelessWindowHint);
    seen.title = dialog.windowTitle();
    seen.image = dialog.grab().toImage();
    seen.client = dialog.rect();
    seen.bar = CaptionBarOf(dialog);
    if (seen.bar == nullptr) return seen;
    seen.barName = seen.bar->accessibleName();
    QRect text = seen.bar->geometry();
    for (QAbstractButton* button : seen.bar->findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) continue;
        seen.barButtons << button->accessibleName();
        text.setRight(std::min(text.right(), button->mapTo(&dialog, QPoint(0, 0)).x() - 1));
    }
    const QColor face = seen.image.pixelColor(text.topLeft());
    seen.titleInk = CountPixels(seen.image, text, [&](QColor c) { return c != face; });
    seen.client = QRect(1, seen.bar->geometry().bottom() + 1, dialog.width() - 2,
                        dialog.height() - seen.bar->geometry().bottom() - 2);
    return seen;
}

Seen ShowAndEscape(const CaptionCase& row, OwnCaptionUse use) {
    CaptionUse scope(use);
    ShellFrame shell;
    shell.Window().show();
    Seen seen;
    row.open(shell, [&](QDialog& dialog) {
        seen = Look(dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    return seen;
}

class OwnCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(OwnCaption, ACaptionWithTheTitleAndOneCloseBoxOnly) {
    const Seen seen = ShowAndEscape(GetParam(), OwnCaptionUse::Always);
    EXPECT_TRUE(seen.frameless) << "no frame of Qt's own";
    ASSERT_NE(seen.bar, nullptr);
    EXPECT_FALSE(seen.title.isEmpty());
    EXPECT_EQ(seen.barName, seen.title);
    EXPECT_GT(seen.titleInk, 20) << "the title is drawn";
    ASSERT_EQ(seen.barButtons.size(), 1) << "a close box and no minimize or maximize button";
    EXPECT_TRUE(seen.barButtons[0] == "Close" || seen.barButtons[0] == "关闭")
        << seen.barButtons[0].toStdString();
}

TEST_P(OwnCaption, TheClientAreaLooksAsWithoutIt) {
    const Seen own = ShowAndEscape(GetParam(), OwnCaptionUse::Always);
    const Seen plain = ShowAndEscape(GetParam(), OwnCaptionUse::Never);
    ASSERT_EQ(own.client.size(), plain.image.size());
    EXPECT_EQ(own.image.copy(own.client), plain.image);
    EXPECT_GT(CountPixels(own.image, QRect(0, 0, own.image.width(), 1), IsInk),
              own.image.width() / 2)
        << "a border along the top";
}

TEST_P(OwnCaption, TheCloseBoxDoesWhatEscDoes) {
    CaptionUse scope(OwnCaptionUse::Always);
    ShellFrame shell;
    shell.Window().show();
    bool clicked = false;
    const int result = GetParam().open(shell, [&](QDialog& dialog) {
        QWidget* bar = CaptionBarOf(dialog);
        ASSERT_NE(bar, nullptr);
        auto* box = bar->findChild<QAbstractButton*>();
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        clicked = true;
    });
    EXPECT_TRUE(clicked);
    EXPECT_EQ(result, GetParam().closed);
}

TEST_P(OwnCaption, OffItIsTheWindowAsBefore) {
    for (OwnCaptionUse use : {OwnCaptionUse::Never, OwnCaptionUse::WhereQtDrawsFrames}) {
        const Seen seen = ShowAndEscape(GetParam(), use);
        EXPECT_FALSE(seen.frameless);
        EXPECT_EQ(seen.bar, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, OwnCaption, ::testing::ValuesIn(kWindows), NameOfCase());

}  // namespace
