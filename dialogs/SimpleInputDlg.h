#pragma once
// The simple input dialog (template 130): two 3x3 grids of push-like radio buttons, the start
// board on the left and the goal board on the right. Clicking a tile next to the blank slides
// it into the blank; any other click changes nothing.

#include "framework/dlg/Button.h"
#include "framework/dlg/Dialog.h"
#include "search/board/Board.h"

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

    // A click on a button of the start or the goal grid, by the button's id.
    void OnStartCell(UINT id);
    void OnGoalCell(UINT id);

private:
    using Buttons = std::array<CButton, kBoardCells>;

    // Slides cell k into an empty neighbour, or clears the clicked button.
    static void ClickCell(Board& board, Buttons& buttons, int k);
    static void RefreshGrid(const Board& board, Buttons& buttons);

    Board m_start{};
    Board m_goal{};
    Buttons m_goalButtons;
    Buttons m_startButtons;
};
