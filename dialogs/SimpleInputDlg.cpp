#include "dialogs/SimpleInputDlg.h"

#include "framework/DataExchange.h"
#include "framework/DialogTemplate.h"
#include "res/CellNames.h"
#include "res/DialogIds.h"
#include "res/ResourceIds.h"
#include "search/BoardGeometry.h"

#include <string>

CSimpleInputDlg::CSimpleInputDlg(CWnd* parent) : CDialog(IDD_SIMPLE_INPUT, parent) {}

const MessageMap* CSimpleInputDlg::GetThisMessageMap() {
    using C = CSimpleInputDlg;
    static constexpr MapEntry kEntries[] = {
        msgmap::Clicked<&C::OnStartCell0>(kSimpleStartButtonIds[0]),
        msgmap::Clicked<&C::OnStartCell1>(kSimpleStartButtonIds[1]),
        msgmap::Clicked<&C::OnStartCell2>(kSimpleStartButtonIds[2]),
        msgmap::Clicked<&C::OnStartCell3>(kSimpleStartButtonIds[3]),
        msgmap::Clicked<&C::OnStartCell4>(kSimpleStartButtonIds[4]),
        msgmap::Clicked<&C::OnStartCell5>(kSimpleStartButtonIds[5]),
        msgmap::Clicked<&C::OnStartCell6>(kSimpleStartButtonIds[6]),
        msgmap::Clicked<&C::OnStartCell7>(kSimpleStartButtonIds[7]),
        msgmap::Clicked<&C::OnStartCell8>(kSimpleStartButtonIds[8]),
        msgmap::Clicked<&C::OnGoalCell0>(kSimpleGoalButtonIds[0]),
        msgmap::Clicked<&C::OnGoalCell1>(kSimpleGoalButtonIds[1]),
        msgmap::Clicked<&C::OnGoalCell2>(kSimpleGoalButtonIds[2]),
        msgmap::Clicked<&C::OnGoalCell3>(kSimpleGoalButtonIds[3]),
        msgmap::Clicked<&C::OnGoalCell4>(kSimpleGoalButtonIds[4]),
        msgmap::Clicked<&C::OnGoalCell5>(kSimpleGoalButtonIds[5]),
        msgmap::Clicked<&C::OnGoalCell6>(kSimpleGoalButtonIds[6]),
        msgmap::Clicked<&C::OnGoalCell7>(kSimpleGoalButtonIds[7]),
        msgmap::Clicked<&C::OnGoalCell8>(kSimpleGoalButtonIds[8]),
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
    CDialog::OnInitDialog();
    for (int k = 0; k < kBoardCells; ++k) {
        m_start.cells[k] = k + 1;
        m_goal.cells[k] = k + 1;
    }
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

void CSimpleInputDlg::OnStartCell(int k) {
    ClickCell(m_start, m_startButtons, k);
    RefreshStartGrid();
}

void CSimpleInputDlg::OnGoalCell(int k) {
    ClickCell(m_goal, m_goalButtons, k);
    RefreshGoalGrid();
}

void CSimpleInputDlg::ClickCell(Board& board, Buttons& buttons, int k) {
    // The board holds one blank, so at most one neighbour is empty and the order of the tests
    // does not matter.
    for (int n : kNeighbours[k]) {
        if (n != kNoCell && board.cells[n] == 0) {
            board.cells[n] = board.cells[k];
            board.cells[k] = 0;
            return;
        }
    }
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
