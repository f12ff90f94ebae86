/*
 * Lets the user arrange two boards by sliding tiles, one for the start and one for the goal. A
 * button click arrives as a control id, is turned into a cell index, changes the board and then
 * redraws that whole grid from it. The boards hold the state and the buttons only mirror it. Moves
 * only swap a tile with the blank, so both boards keep the same set of values.
 */
#include "dialogs/SimpleInputDlg.h"

#include "framework/dlg/DataExchange.h"
#include "framework/base/DialogTemplate.h"
#include "res/CellNames.h"
#include "res/DialogIds.h"
#include "res/ResourceIds.h"
#include "search/board/BoardGeometry.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// The cell of the grid button with the id; nothing for an id inside the grid's range that no
// button has.
std::optional<int> CellOfButton(const std::array<int, kBoardCells>& ids, UINT id) {
    // The position in the list is the cell index, so the ids need not be consecutive.
    const auto at = std::find(ids.begin(), ids.end(), static_cast<int>(id));
    if (at == ids.end()) return std::nullopt;
    return static_cast<int>(at - ids.begin());
}

}  // namespace

CSimpleInputDlg::CSimpleInputDlg(CWnd* parent) : CDialog(IDD_SIMPLE_INPUT, parent) {}

const MessageMap* CSimpleInputDlg::GetThisMessageMap() {
    using C = CSimpleInputDlg;
    static constexpr MapEntry kEntries[] = {
        msgmap::ClickedRange<&C::OnStartCell>(kSimpleStartButtonIds.front(),
                                              kSimpleStartButtonIds.back()),
        msgmap::ClickedRange<&C::OnGoalCell>(kSimpleGoalButtonIds.front(),
                                             kSimpleGoalButtonIds.back()),
    };
    static const MessageMap map{&CDialog::GetThisMessageMap, kEntries};
    return &map;
}

void CSimpleInputDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < kBoardCells; ++k) DDX_Control(pDX, kSimpleGoalButtonIds[k], m_goalButtons[k]);
    for (int k = 0; k < kBoardCells; ++k) {
        DDX_Control(pDX, kSimpleStartButtonIds[k], m_startButtons[k]);
    }
}

bool CSimpleInputDlg::OnInitDialog() {
    // The base call comes first, because the refreshes below need the buttons already bound by
    // DoDataExchange.
    CDialog::OnInitDialog();
    for (int k = 0; k < kBoardCells; ++k) {
        m_start.cells[k] = k + 1;
        m_goal.cells[k] = k + 1;
    }
    // The loop leaves 1 to 9 on each board; the blank replaces the value in the last row and
    // column.
    m_start.at(2, 2) = 0;
    m_goal.at(2, 2) = 0;
    RefreshStartGrid();
    RefreshGoalGrid();
    return true;
}

void CSimpleInputDlg::RefreshStartGrid() {
    RefreshGrid(m_start, m_startButtons);
}

void CSimpleInputDlg::RefreshGoalGrid() {
    RefreshGrid(m_goal, m_goalButtons);
}

void CSimpleInputDlg::OnStartCell(UINT id) {
    const std::optional<int> k = CellOfButton(kSimpleStartButtonIds, id);
    if (!k) return;
    ClickCell(m_start, m_startButtons, *k);
    RefreshStartGrid();
}

void CSimpleInputDlg::OnGoalCell(UINT id) {
    const std::optional<int> k = CellOfButton(kSimpleGoalButtonIds, id);
    if (!k) return;
    ClickCell(m_goal, m_goalButtons, *k);
    RefreshGoalGrid();
}

void CSimpleInputDlg::ClickCell(Board& board, Buttons& buttons, int k) {
    // The board holds one blank, so at most one neighbour is empty and the order of the tests
    // does not matter.
    for (int n : kNeighbours[k]) {
        // On the opening board, clicking cell 5 moves its 6 into cell 8 and leaves cell 5 blank.
        if (n != kNoCell && board.cells[n] == 0) {
            board.cells[n] = board.cells[k];
            board.cells[k] = 0;
            return;
        }
    }
    // The click has checked a button that is not to become the blank. RefreshGrid never unchecks
    // one, so it is cleared here, and the refresh that follows checks the blank's button again,
    // even if that was the one clicked.
    buttons[k].SetCheck(BST_UNCHECKED);
}

void CSimpleInputDlg::RefreshGrid(const Board& board, Buttons& buttons) {
    for (int k = 0; k < kBoardCells; ++k) {
        std::string text;
        if (board.cells[k] != 0) {
            text = std::to_string(board.cells[k]);
        } else {
            buttons[k].SetCheck(BST_CHECKED);
        }
        buttons[k].SetWindowText(text);
        buttons[k].SetAccessibleName(text.empty() ? std::string(kBlankCellName) : text);
    }
}
