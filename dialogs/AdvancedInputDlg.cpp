#include "dialogs/AdvancedInputDlg.h"

#include "framework/wnd/AfxApp.h"
#include "framework/dlg/DataExchange.h"
#include "res/CellNames.h"
#include "res/DialogIds.h"
#include "res/ResourceIds.h"
#include "search/SearchOutcome.h"

#include <algorithm>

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
        edit->SetAccessibleName(GetGroupBoxText(id) + ' ' +
                                CellPlaceName(cell / kBoardSide, cell % kBoardSide));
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
    // The codes go to the application's main window (posted, so the box shows while we stay
    // open); AfxPostToMainWnd takes the main window at the moment of posting.
    if (!TransferBoards()) return;
    if (!HasBlank()) {
        AfxPostToMainWnd(WM_SEARCH_OUTCOME, 0, static_cast<LPARAM>(SearchOutcome::NoBlank));
        return;
    }
    if (StartValuesInGoal()) {
        CDialog::OnOK();
        return;
    }
    AfxPostToMainWnd(WM_SEARCH_OUTCOME, 0, static_cast<LPARAM>(SearchOutcome::Mismatch));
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
    return std::find(m_start.cells.begin(), m_start.cells.end(), 0) != m_start.cells.end();
}

bool CAdvancedInputDlg::StartValuesInGoal() const {
    return std::all_of(m_start.cells.begin(), m_start.cells.end(),
                       [this](std::int32_t v) { return IsInGoal(v); });
}

bool CAdvancedInputDlg::IsInGoal(std::int32_t value) const {
    return std::find(m_goal.cells.begin(), m_goal.cells.end(), value) != m_goal.cells.end();
}
