#include "dialogs/AdvancedInputDlg.h"

#include "framework/wnd/AfxApp.h"
#include "framework/dlg/DataExchange.h"
#include "res/CellNames.h"
#include "res/DialogIds.h"
#include "res/ResourceIds.h"
#include "search/board/BoardGeometry.h"
#include "search/described/InputCheck.h"

#include <optional>

CAdvancedInputDlg::CAdvancedInputDlg(CWnd* parent) : CDialog(IDD_ADVANCED_INPUT, parent) {}

bool CAdvancedInputDlg::OnInitDialog() {
    const bool focusFirst = CDialog::OnInitDialog();
    for (int i = 0; i < kBoardCells; ++i) {
        NameCell(kAdvancedStartEditIds[i], i);
        NameCell(kAdvancedGoalEditIds[i], i);
    }
    return focusFirst;
}

void CAdvancedInputDlg::NameCell(int id, int cell) {
    if (CWnd* edit = GetDlgItem(id)) {
        const Position at = PositionOf(cell);
        edit->SetAccessibleName(GetGroupBoxText(id) + ' ' + CellPlaceName(at.row, at.col));
    }
}

void CAdvancedInputDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Goal boxes before start boxes: the first bad box in this order is the one reported.
    for (int i = 0; i < kBoardCells; ++i) DDX_Text(pDX, kAdvancedGoalEditIds[i], m_goalEntries[i]);
    for (int i = 0; i < kBoardCells; ++i) {
        DDX_Text(pDX, kAdvancedStartEditIds[i], m_startEntries[i]);
    }
}

void CAdvancedInputDlg::OnOK() {
    if (!TransferBoards()) return;
    const std::optional<InputRefusal> refusal = CheckInput(m_start, m_goal);
    if (!refusal) {
        CDialog::OnOK();
        return;
    }
    // NoBlank or Mismatch goes to the application's main window, posted, so its box shows
    // while we stay open; AfxPostToMainWnd takes the main window at the moment of posting.
    AfxPostToMainWnd(WM_SEARCH_OUTCOME, 0, static_cast<LPARAM>(refusal->code));
}

bool CAdvancedInputDlg::TransferBoards() {
    if (!UpdateData(true)) return false;
    for (int i = 0; i < kBoardCells; ++i) {
        m_goal.cells[i] = m_goalEntries[i];
        m_start.cells[i] = m_startEntries[i];
    }
    return true;
}

bool CAdvancedInputDlg::HasBlank() const {
    return HoldsBlank(m_start);
}

bool CAdvancedInputDlg::StartValuesInGoal() const {
    return !FirstStartValueNotInGoal(m_start, m_goal);
}

bool CAdvancedInputDlg::IsInGoal(std::int32_t value) const {
    return BoardHolds(m_goal, value);
}
