// The set-up step of the solver: runs an input dialog and builds the root from the
// boards entered. Kept apart from the engine, in the ravo_setup library, so the engine proper
// includes no dialog.

#include "search/described/PuzzleSolver.h"

#include "dialogs/AdvancedInputDlg.h"
#include "dialogs/SimpleInputDlg.h"
#include "framework/base/AfxTypes.h"

namespace {

template <class Dialog>
bool RunInputDialog(CPuzzleSolver& solver) {
    Dialog dialog;
    if (dialog.DoModal() != IDOK) return false;
    Board start{};
    Board goal{};
    for (int row = 0; row < kBoardSide; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            goal.at(row, col) = dialog.GetGoalCell(row, col);
            start.at(row, col) = dialog.GetStartCell(row, col);
        }
    }
    solver.CreateRoot(start, goal);
    return true;
}

}  // namespace

bool CPuzzleSolver::SetUp(std::int32_t kind) {
    if (kind == 0) return RunInputDialog<CSimpleInputDlg>(*this);
    return RunInputDialog<CAdvancedInputDlg>(*this);
}
