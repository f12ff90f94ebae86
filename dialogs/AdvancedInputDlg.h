#pragma once
// The advanced input dialog (template 132): 18 integer boxes for the start and the goal board.
// OK accepts the entries only when the start board holds a 0 and every start value occurs on
// the goal board; otherwise it posts NoBlank or Mismatch to the main window and stays open.

#include "framework/dlg/Dialog.h"
#include "search/board/Board.h"

#include <array>
#include <cstdint>

class CAdvancedInputDlg : public CDialog {
public:
    explicit CAdvancedInputDlg(CWnd* parent = nullptr);

    std::int32_t GetStartCell(int row, int col) const { return m_start.at(row, col); }
    std::int32_t GetGoalCell(int row, int col) const { return m_goal.at(row, col); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Names each box after its board and cell for assistive technology.
    bool OnInitDialog() override;
    void OnOK() override;

    bool TransferBoards();
    // The two parts of the input check (search/described/InputCheck.h), on the boards of the last
    // transfer; OnOK runs the whole check.
    bool HasBlank() const;
    bool StartValuesInGoal() const;
    bool IsInGoal(std::int32_t value) const;

private:
    void NameCell(int id, int cell);

    std::array<std::int32_t, kBoardCells> m_goalEntries{1, 2, 3, 4, 5, 6, 7, 8, 0};
    std::array<std::int32_t, kBoardCells> m_startEntries{1, 2, 3, 4, 5, 6, 7, 8, 0};
    Board m_start{};
    Board m_goal{};
};
