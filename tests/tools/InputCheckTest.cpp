// The one input check and ravo-solve on the same rows as the advanced dialog's tests: the
// check's verdict is the row's, and ravo-solve refuses exactly those pairs, with one line
// worded like the dialog's boxes and exit status 2.

#include "search/InputCheck.h"
#include "tools/BoardParser.h"
#include "tools/SolveCli.h"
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

class InputCheckTable : public ::testing::TestWithParam<InputCheckRow> {};

TEST_P(InputCheckTable, CheckAndRavoSolveGiveTheRowsVerdict) {
    const InputCheckRow& row = GetParam();
    const std::optional<InputRefusal> refusal = CheckInput(B(row.start), B(row.goal));
    ASSERT_EQ(refusal.has_value(), row.refusal.has_value());
    if (refusal) {
        EXPECT_EQ(refusal->code, *row.refusal);
        if (refusal->code == SearchOutcome::Mismatch) {
            EXPECT_EQ(refusal->missing, row.missing);
        }
    }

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

INSTANTIATE_TEST_SUITE_P(Rows, InputCheckTable, ::testing::ValuesIn(kInputCheckRows),
                         NameOfCase());

}  // namespace
