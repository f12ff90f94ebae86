// The one input check on the same rows as the advanced dialog's tests and ravo-solve's: its
// verdict, and the value it reports missing, are the row's.

#include "search/described/InputCheck.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"
#include "tests/support/InputCheckRows.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class InputCheckTable : public ::testing::TestWithParam<InputCheckRow> {};

TEST_P(InputCheckTable, CheckGivesTheRowsVerdict) {
    const InputCheckRow& row = GetParam();
    const std::optional<InputRefusal> refusal = CheckInput(B(row.start), B(row.goal));
    ASSERT_EQ(refusal.has_value(), row.refusal.has_value());
    if (refusal) {
        EXPECT_EQ(refusal->code, *row.refusal);
        if (refusal->code == SearchOutcome::Mismatch) {
            EXPECT_EQ(refusal->missing, row.missing);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, InputCheckTable, ::testing::ValuesIn(kInputCheckRows),
                         NameOfCase());

}  // namespace
