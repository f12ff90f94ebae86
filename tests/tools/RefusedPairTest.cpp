// ravo-solve on the same rows as the input check's and the advanced dialog's tests: it refuses
// exactly the pairs the rows refuse, with one line worded like the dialog's boxes and exit
// status 2, and searches the others.

#include "tools/cli/BoardParser.h"
#include "tools/cli/SolveCli.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/InputCheckRows.h"
#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string RefusalLine(const InputCheckRow& row) {
    if (row.refusal == SearchOutcome::NoBlank) {
        return "ravo-solve: sorry, no blank: the start board holds no 0 (" +
               FormatBoard(B(row.start)) + ")\n";
    }
    return "ravo-solve: sorry, the start board does not match the goal board: " +
           std::to_string(row.missing) + " occurs nowhere on the goal board\n";
}

class RefusedPairTable : public ::testing::TestWithParam<InputCheckRow> {};

TEST_P(RefusedPairTable, RavoSolveGivesTheRowsVerdict) {
    const InputCheckRow& row = GetParam();
    const CliRun r = RunCli({"--", row.start, row.goal});
    if (row.refusal) {
        EXPECT_EQ(r.status, kExitUsage);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, RefusalLine(row));
    } else {
        // Searched: the first line names how the search ended.
        EXPECT_NE(r.status, kExitUsage);
        EXPECT_EQ(r.err, "");
        const std::string outcome = r.out.substr(0, r.out.find(' '));
        EXPECT_TRUE(outcome == "Found" || outcome == "Exhausted" || outcome == "GaveUp")
            << r.out.substr(0, 80);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusedPairTable, ::testing::ValuesIn(kInputCheckRows),
                         NameOfCase());

}  // namespace
