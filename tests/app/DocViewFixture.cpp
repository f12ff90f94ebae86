/*
 * Builds the document, frame and view that the tests share, and the helpers that drive them. SetUp
 * makes a template whose factories yield the concrete document and view types; Doc and View cast
 * back to those types, so factories and casts must agree. Commands go in through the frame, and
 * dialogs are answered by actions that New hands to a ModalDriver before the document opens.
 */
#include "tests/app/DocViewFixture.h"

#include "app/EngineHostInstall.h"
#include "res/DialogIds.h"
#include "res/ResourceIds.h"
#include "tests/support/BoardTestUtil.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <string>

namespace {

QWidget* Control(QDialog& dialog, int id) {
    return dialog.findChild<QWidget*>(QStringLiteral("ctl%1").arg(id));
}

// Fills the nine boxes in cell order, so ids[i] must name the box of cells[i]. A missing box ends
// this call at once and leaves the later cells unset.
void SetBoard(QDialog& dialog, const std::array<int, 9>& ids, const Board& board) {
    for (int i = 0; i < kBoardCells; ++i) {
        auto* edit = qobject_cast<QLineEdit*>(Control(dialog, ids[i]));
        ASSERT_NE(edit, nullptr) << "no box " << ids[i];
        edit->setText(QString::number(board.cells[i]));
    }
}

}  // namespace

void DocViewTest::SetUp() {
    // Outcomes reach the main window as in the program.
    InstallEngineHost();
    m_template = std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, [] { return std::make_unique<CRavoDoc>(); },
        [] { return std::make_unique<CFrameWnd>(); },
        [] { return std::make_unique<CountingView>(); });
    // The start-up New: in a fresh program it opens no dialog; should an earlier test of the
    // same process have used it up, the dialog is cancelled.
    ASSERT_NE(New(PressEscape()), nullptr);
    Frame().GetWidget()->resize(500, 600);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame().GetWidget()));
    Settle();
}

CRavoDoc& DocViewTest::Doc() const {
    return *static_cast<CRavoDoc*>(m_template->GetFirstDoc());
}

CountingView& DocViewTest::View() const {
    return *static_cast<CountingView*>(Frame().GetActiveView());
}

CFrameWnd& DocViewTest::Frame() const {
    return *m_template->GetFrame();
}

QAbstractScrollArea* DocViewTest::Area() const {
    return static_cast<QAbstractScrollArea*>(View().GetWidget());
}

void DocViewTest::ScrollTo(int x, int y) const {
    Area()->horizontalScrollBar()->setValue(x);
    Area()->verticalScrollBar()->setValue(y);
}

bool DocViewTest::Command(UINT id) {
    return Frame().OnCmdMsg(id, nullptr);
}

// Runs ten rounds, since handling one event can queue another paint. The result is a difference: 3
// draws before and 5 after give 2.
int DocViewTest::Settle() {
    const int before = View().draws;
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    return View().draws - before;
}

// The driver is a named local so that it lives until OpenDocumentFile returns; the dialog opens
// inside that call.
CDocument* DocViewTest::New(ModalDriver::Action action) {
    ModalDriver driver(std::move(action));
    return m_template->OpenDocumentFile(nullptr);
}

// Both texts become boards here, before a dialog exists, and the action keeps its own copies.
ModalDriver::Action EnterBoards(std::string_view start, std::string_view goal) {
    return [start = B(start), goal = B(goal)](QDialog& dialog) {
        SetBoard(dialog, kAdvancedStartEditIds, start);
        SetBoard(dialog, kAdvancedGoalEditIds, goal);
        QTest::mouseClick(Control(dialog, IDOK), Qt::LeftButton);
    };
}

ModalDriver::Action PressOk() {
    return [](QDialog& dialog) { QTest::mouseClick(Control(dialog, IDOK), Qt::LeftButton); };
}

ModalDriver::Action PressEscape() {
    return [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
}
