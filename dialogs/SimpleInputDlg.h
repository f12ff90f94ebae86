#pragma once
// The simple input dialog (template 130): two 3x3 grids of push-like radio buttons, the start
// board on the left and the goal board on the right. Clicking a tile next to the blank slides
// it into the blank; any other click changes nothing.

#include "framework/Button.h"
#include "framework/Dialog.h"
#include "search/Board.h"

#include <array>
#include <cstdint>

class CSimpleInputDlg : public CDialog {
public:
    explicit CSimpleInputDlg(CWnd* parent = nullptr);

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    std::int32_t GetStartCell(int row, int col) const { return m_start.at(row, col); }
    std::int32_t GetGoalCell(int row, int col) const { return m_goal.at(row, col); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;

    void RefreshStartGrid();
    void RefreshGoalGrid();

    void OnStartCell0() { OnStartCell(0); }
    void OnStartCell1() { OnStartCell(1); }
    void OnStartCell2() { OnStartCell(2); }
    void OnStartCell3() { OnStartCell(3); }
    void OnStartCell4() { OnStartCell(4); }
    void OnStartCell5() { OnStartCell(5); }
    void OnStartCell6() { OnStartCell(6); }
    void OnStartCell7() { OnStartCell(7); }
    void OnStartCell8() { OnStartCell(8); }
    void OnGoalCell0() { OnGoalCell(0); }
    void OnGoalCell1() { OnGoalCell(1); }
    void OnGoalCell2() { OnGoalCell(2); }
    void OnGoalCell3() { OnGoalCell(3); }
    void OnGoalCell4() { OnGoalCell(4); }
    void OnGoalCell5() { OnGoalCell(5); }
    void OnGoalCell6() { OnGoalCell(6); }
    void OnGoalCell7() { OnGoalCell(7); }
    void OnGoalCell8() { OnGoalCell(8); }

private:
    using Buttons = std::array<CButton, kBoardCells>;

    void OnStartCell(int k);
    void OnGoalCell(int k);
    // Slides cell k into an empty neighbour, or clears the clicked button.
    static void ClickCell(Board& board, Buttons& buttons, int k);
    static void RefreshGrid(const Board& board, Buttons& buttons);

    Board m_start{};
    Board m_goal{};
    Buttons m_goalButtons;
    Buttons m_startButtons;
};
