// A frame's toolbar dragged by its gripper: let go over the drop zone of a side, it docks there
// at once; let go elsewhere, it floats in a window of its own with the bar's title, a close box
// and the same buttons and images, which wrap into rows as the window is resized. A double
// click on the caption docks it back where it was docked, and the window stays wholly on the
// screen.

#include "framework/base/AfxRes.h"
#include "framework/base/ResourceSet.h"
#include "framework/docview/FrameWnd.h"
#include "framework/msg/CmdUI.h"
#include "framework/wnd/CommandActions.h"
#include "framework/wnd/ToolBar.h"
#include "tests/support/CaseName.h"
#include "tests/support/FrameworkTestResources.h"
#include "tests/support/TestResources.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

constexpr UINT ID_BAR_RED = 330;  // checks and unchecks itself
constexpr UINT ID_BAR_GREEN = 331;
constexpr UINT ID_BAR_BLUE = 332;

// Three images of 16 x 15 pixels, each a square of one colour on the button face.
constexpr QSize kImage(16, 15);
constexpr int kSquare = 11;
constexpr QRgb kColours[] = {qRgb(255, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 255)};

std::optional<std::string_view> BarString(UINT id) {
    switch (id) {
        case ID_BAR_RED: return "红色\n红";
        case ID_BAR_GREEN: return "绿色\n绿";
        case ID_BAR_BLUE: return "蓝色\n蓝";
        default: return std::nullopt;
    }
}

constexpr CommandDef kCommands[] = {
    {ID_BAR_RED, "红(&R)", "", 0},
    {ID_BAR_GREEN, "绿(&G)", "", 1},
    {ID_BAR_BLUE, "蓝(&B)", "", 2},
    {ID_VIEW_TOOLBAR, "试验(&T)", "", -1},
};

constexpr UINT kButtons[] = {ID_BAR_RED, ID_SEPARATOR, ID_BAR_GREEN, ID_BAR_BLUE};

// The strip, drawn once into a file that lasts as long as the tests.
const std::string& StripPath() {
    static QTemporaryDir folder;
    static const std::string path = [] {
        QImage strip(kImage.width() * 3, kImage.height(), QImage::Format_RGB32);
        strip.fill(qRgb(0xC0, 0xC0, 0xC0));
        QPainter painter(&strip);
        for (int i = 0; i < 3; ++i) {
            painter.fillRect(i * kImage.width() + 2, 2, kSquare, kSquare, QColor(kColours[i]));
        }
        painter.end();
        const QString file = folder.filePath(QStringLiteral("strip.png"));
        strip.save(file);
        return file.toStdString();
    }();
    return path;
}

const ToolBarDef* BarDef(UINT id) {
    static const ToolBarDef def{kButtons, kImage.width(), kImage.height(), StripPath()};
    return id == IDR_TEST_FRAME ? &def : nullptr;
}

const AfxResourceSet kBarResources{
    .loadString = &BarString,
    .commands = kCommands,
    .loadToolBar = &BarDef,
    .productName = "工具栏试验",
    .version = "0.1",
    .description = "试验工具栏的程序。",
};

// A frame with a plain middle and a toolbar at the top that may dock at any side.
class BarFrame : public CFrameWnd {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&BarFrame::OnRed>(ID_BAR_RED),
            msgmap::UpdateUI<&BarFrame::OnUpdateRed>(ID_BAR_RED),
            msgmap::Command<&BarFrame::OnOther>(ID_BAR_GREEN),
            msgmap::Command<&BarFrame::OnOther>(ID_BAR_BLUE),
        };
        static const MessageMap map{&CFrameWnd::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    int OnCreate(LPCREATESTRUCT cs) override {
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        GetMainWindow()->setCentralWidget(new QWidget);
        if (!m_bar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER) ||
            !m_bar.LoadToolBar(IDR_TEST_FRAME)) {
            return -1;
        }
        m_bar.EnableDocking(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_bar);
        return 0;
    }

    void OnRed() { m_red = !m_red; }
    void OnUpdateRed(CCmdUI* ui) { ui->SetCheck(m_red ? 1 : 0); }
    void OnOther() {}

    CToolBar m_bar;
    bool m_red = false;
};

class FloatingToolBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        AfxSetResourceSet(&kBarResources);
        ASSERT_TRUE(m_frame.LoadFrame(IDR_TEST_FRAME));
        Window().move(100, 100);
        Window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    }

    void TearDown() override { InstallTestResources(); }

    QMainWindow& Window() const { return *m_frame.GetMainWindow(); }
    QToolBar* Bar() const { return qobject_cast<QToolBar*>(m_frame.m_bar.GetWidget()); }
    QDockWidget* Dock() const { return qobject_cast<QDockWidget*>(m_frame.m_bar.GetFloatingWindow()); }
    QWidget* Middle() const { return Window().centralWidget(); }
    QAction* Action(UINT id) const { return CommandActions::Of(&Window())->Find(id); }

    // Drags the bar by its gripper to `target` (global) and lets go, as a user does.
    void DragGripperTo(QPoint target) {
        QStyleOptionToolBar option;
        option.initFrom(Bar());
        option.features = QStyleOptionToolBar::Movable;
        if (Bar()->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
        const QPoint grip =
            Bar()->style()->subElementRect(QStyle::SE_ToolBarHandle, &option, Bar()).center();
        const QPoint start = Bar()->mapToGlobal(grip);
        QTest::mousePress(Bar(), Qt::LeftButton, {}, grip);
        // The bar follows the pointer, so every step is placed from the screen.
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(Bar(), Bar()->mapFromGlobal(start + (target - start) * step / 4));
        }
        QTest::mouseRelease(Bar(), Qt::LeftButton, {}, Bar()->mapFromGlobal(target));
        Settle();
    }

    // Floats the bar over the middle of the window.
    void Float() {
        DragGripperTo(Middle()->mapToGlobal(Middle()->rect().center()));
        ASSERT_TRUE(m_frame.m_bar.IsFloating());
        ASSERT_NE(Dock(), nullptr);
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    std::vector<QToolButton*> FloatingButtons() const {
        std::vector<QToolButton*> buttons;
        for (QToolButton* button : Dock()->widget()->findChildren<QToolButton*>()) {
            if (button->defaultAction() != nullptr) buttons.push_back(button);
        }
        return buttons;
    }

    // The rows the visible buttons of the floating window stand in.
    int ButtonRows() const {
        std::set<int> tops;
        for (const QToolButton* button : FloatingButtons()) {
            if (button->isVisible()) tops.insert(button->y());
        }
        return static_cast<int>(tops.size());
    }

    BarFrame m_frame;
};

TEST_F(FloatingToolBarTest, LetGoAwayFromTheSidesItFloatsWithTheBarsTitleAndButtons) {
    Float();
    EXPECT_TRUE(Dock()->isVisible());
    EXPECT_TRUE(Dock()->isFloating());
    EXPECT_FALSE(Bar()->isVisible()) << "the docked bar makes way";
    EXPECT_EQ(Dock()->windowTitle().toStdString(), "试验");
    std::vector<QAction*> actions;
    for (const QToolButton* button : FloatingButtons()) actions.push_back(button->defaultAction());
    const std::vector<QAction*> expected = {Action(ID_BAR_RED), Action(ID_BAR_GREEN),
                                            Action(ID_BAR_BLUE)};
    EXPECT_EQ(actions, expected) << "the same commands, one button each";
    EXPECT_EQ(ButtonRows(), 1);
    m_frame.UpdateCommandUI();
    EXPECT_TRUE(Action(ID_VIEW_TOOLBAR)->isChecked());
}

TEST_F(FloatingToolBarTest, ItsButtonsRunTheirCommandsAndShowTheirState) {
    Float();
    QToolButton* red = FloatingButtons().front();
    QTest::mouseClick(red, Qt::LeftButton);
    EXPECT_TRUE(m_frame.m_red);
    EXPECT_TRUE(red->isChecked()) << "pressed, as the docked one";
}

// Each image square as many pixels of its colour in the docked and in the floating button.
TEST_F(FloatingToolBarTest, ItsImagesAreTheDockedOnesAtTheSameSize) {
    std::vector<QImage> docked;
    for (QAction* action : {Action(ID_BAR_RED), Action(ID_BAR_GREEN), Action(ID_BAR_BLUE)}) {
        docked.push_back(Bar()->widgetForAction(action)->grab().toImage());
    }
    Float();
    const std::vector<QToolButton*> floating = FloatingButtons();
    ASSERT_EQ(floating.size(), docked.size());
    const auto count = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour ? 1 : 0;
        }
        return n;
    };
    for (std::size_t i = 0; i < docked.size(); ++i) {
        EXPECT_EQ(count(docked[i], kColours[i]), kSquare * kSquare) << i;
        EXPECT_EQ(count(floating[i]->grab().toImage(), kColours[i]), kSquare * kSquare) << i;
    }
}

TEST_F(FloatingToolBarTest, NarrowedTheButtonsWrapIntoRowsAndTheWindowFitsThem) {
    Float();
    const QSize oneRow = Dock()->size();
    Dock()->resize(oneRow.width() * 2 / 3, oneRow.height());
    Settle();
    EXPECT_EQ(ButtonRows(), 2);
    EXPECT_LT(Dock()->width(), oneRow.width());
    EXPECT_GT(Dock()->height(), oneRow.height()) << "the window grows to hold the rows";
    for (const QToolButton* button : FloatingButtons()) {
        EXPECT_TRUE(Dock()->rect().contains(button->geometry().translated(
            button->parentWidget()->mapTo(Dock(), QPoint(0, 0)))))
            << "every button inside the window";
    }

    // Made taller, it takes one button a row.
    Dock()->resize(Dock()->width(), Dock()->height() * 4);
    Settle();
    EXPECT_EQ(ButtonRows(), 3);
}

TEST_F(FloatingToolBarTest, NarrowedToNothingItKeepsItsWholeCaptionBesideTheButtons) {
    Float();
    Dock()->setWindowTitle(QStringLiteral("一个比按钮宽得多的标题"));
    Dock()->resize(1, Dock()->height());
    Settle();
    const auto* close = Dock()->findChild<QAbstractButton*>("qt_dockwidget_closebutton");
    ASSERT_NE(close, nullptr);
    // The close box and the hidden float button's room, beside the caption's text.
    EXPECT_GE(Dock()->width(), Dock()->fontMetrics().horizontalAdvance(Dock()->windowTitle()) +
                                   2 * close->sizeHint().width());
}

TEST_F(FloatingToolBarTest, DoubleClickOnTheCaptionDocksItBackWhereItWasDocked) {
    Window().addToolBar(Qt::LeftToolBarArea, Bar());
    Settle();
    Float();
    // The platform draws the caption here, and reports the double click on it.
    const QPoint caption(10, -5);
    QMouseEvent click(QEvent::NonClientAreaMouseButtonDblClick, caption,
                      Dock()->mapToGlobal(caption), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(Dock(), &click);
    Settle();
    EXPECT_FALSE(m_frame.m_bar.IsFloating());
    EXPECT_FALSE(Dock()->isVisible());
    EXPECT_TRUE(Bar()->isVisible());
    EXPECT_FALSE(Bar()->isWindow());
    EXPECT_EQ(Window().toolBarArea(Bar()), Qt::LeftToolBarArea);
}

TEST_F(FloatingToolBarTest, ClosedItHidesAndTheViewItemLosesItsMark) {
    Float();
    const QPoint where = Dock()->pos();
    Dock()->close();
    EXPECT_FALSE(Dock()->isVisible());
    EXPECT_FALSE(Bar()->isVisible());
    m_frame.UpdateCommandUI();
    EXPECT_FALSE(Action(ID_VIEW_TOOLBAR)->isChecked());

    // View > Toolbar shows it again, floating where it was.
    Action(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_TRUE(Dock()->isVisible());
    EXPECT_EQ(Dock()->pos(), where);
    EXPECT_FALSE(Bar()->isVisible());
    m_frame.UpdateCommandUI();
    EXPECT_TRUE(Action(ID_VIEW_TOOLBAR)->isChecked());
    Action(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_FALSE(Dock()->isVisible());
}

TEST_F(FloatingToolBarTest, LetGoNearTheScreensCornerItStaysWhollyOnTheScreen) {
    const QRect screen = Window().screen()->availableGeometry();
    DragGripperTo(screen.bottomRight() - QPoint(3, 3));
    ASSERT_TRUE(m_frame.m_bar.IsFloating());
    EXPECT_TRUE(screen.contains(Dock()->frameGeometry()))
        << Dock()->frameGeometry().x() << "," << Dock()->frameGeometry().y();
}

TEST_F(FloatingToolBarTest, RightClickOnTheWindowOpensNoMenu) {
    Float();
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Dock()->mapToGlobal(at));
    QApplication::sendEvent(Dock(), &event);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

struct SideCase {
    const char* name;
    Qt::ToolBarArea from;
    Qt::ToolBarArea to;
    // Where to let go: a point of the middle's edge, as a part of its size.
    double x;
    double y;
};

class DockBySideTest : public FloatingToolBarTest, public ::testing::WithParamInterface<SideCase> {};

// Qt still moves the bar into the drop zone when the button goes up; it must not float.
TEST_P(DockBySideTest, GripperLetGoOverASidesDropZoneDocksThereAtOnce) {
    Window().addToolBar(GetParam().from, Bar());
    Settle();
    const QPoint target = Middle()->mapToGlobal(QPoint(int(GetParam().x * (Middle()->width() - 1)),
                                                       int(GetParam().y * (Middle()->height() - 1))));
    DragGripperTo(target);
    EXPECT_FALSE(m_frame.m_bar.IsFloating());
    EXPECT_TRUE(Dock() == nullptr || !Dock()->isVisible());
    EXPECT_EQ(Window().toolBarArea(Bar()), GetParam().to);
    // Qt settles the bar into its side in steps.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Bar()->isWindow(); }));
    EXPECT_FALSE(m_frame.m_bar.IsFloating());
    EXPECT_TRUE(Bar()->isVisible());
    EXPECT_FALSE(Bar()->isWindow());
}

const SideCase kSides[] = {
    {"Top", Qt::LeftToolBarArea, Qt::TopToolBarArea, 0.5, 0.0},
    {"Bottom", Qt::TopToolBarArea, Qt::BottomToolBarArea, 0.5, 1.0},
    {"Left", Qt::TopToolBarArea, Qt::LeftToolBarArea, 0.0, 0.5},
    {"Right", Qt::TopToolBarArea, Qt::RightToolBarArea, 1.0, 0.5},
};
INSTANTIATE_TEST_SUITE_P(Sides, DockBySideTest, ::testing::ValuesIn(kSides), NameOfCase());

}  // namespace
