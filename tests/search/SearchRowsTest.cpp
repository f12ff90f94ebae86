// The tables of searches and estimates as words: the weight of weighted A* read and written,
// its key in the row's own units, and the words that name the rows.

#include "search/estimates/Estimates.h"
#include "search/searches/Searches.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct WeightCase {
    const char* name;
    const char* text;
    std::optional<std::int32_t> tenths;  // nothing: refused
};

class WeightTexts : public ::testing::TestWithParam<WeightCase> {};

// The first check stops the test if one side has a value and the other has none, so both are set
// when the tenths are compared.
TEST_P(WeightTexts, AreReadAsTheirTenthsOrRefused) {
    const std::optional<SearchWeight> weight = ParseWeight(GetParam().text);
    ASSERT_EQ(weight.has_value(), GetParam().tenths.has_value());
    if (weight) {
        EXPECT_EQ(weight->tenths, *GetParam().tenths);
    }
}

// The cases sit on both sides of the limits: "1" and "10.0" are read, "0.9" and "10.1" refused. A
// second decimal is refused, not rounded, and signs, spaces and exponents are refused even around
// a number that would be in range. The first field becomes part of the test's name, so it must be
// unique here and hold no spaces or points.
INSTANTIATE_TEST_SUITE_P(
    Texts, WeightTexts,
    ::testing::ValuesIn(std::vector<WeightCase>{
        {"One", "1", 10},
        {"Two", "2", 20},
        {"OneAndAHalf", "1.5", 15},
        {"Ten", "10", 100},
        {"TenWithAZeroTenth", "10.0", 100},
        {"OneWithAZeroTenth", "1.0", 10},
        {"JustBelowTen", "9.9", 99},
        {"BelowOne", "0.9", std::nullopt},
        {"AboveTen", "10.1", std::nullopt},
        {"Zero", "0", std::nullopt},
        {"Eleven", "11", std::nullopt},
        {"AHundred", "100", std::nullopt},
        {"PointWithoutTenth", "1.", std::nullopt},
        {"NoWholePart", ".5", std::nullopt},
        {"Hundredths", "1.55", std::nullopt},
        {"Letters", "abc", std::nullopt},
        {"Empty", "", std::nullopt},
        {"Negative", "-2", std::nullopt},
        {"PlusSign", "+2", std::nullopt},
        {"LeadingSpace", " 2", std::nullopt},
        {"TrailingSpace", "2 ", std::nullopt},
        {"CommaForPoint", "1,5", std::nullopt},
        {"Exponent", "2e0", std::nullopt},
        {"TwoPoints", "1.5.", std::nullopt},
    }),
    NameOfCase());

struct FormatCase {
    const char* name;
    std::int32_t tenths;
    const char* text;
};

class WeightFormats : public ::testing::TestWithParam<FormatCase> {};

// Tenths of 20 are written "2" and tenths of 15 "1.5". Reading is wider than writing: "10.0" is
// read as 100 tenths, which are written back as "10".
TEST_P(WeightFormats, WriteNoTenthWhereThereIsNone) {
    EXPECT_EQ(FormatWeight(SearchWeight{GetParam().tenths}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Weights, WeightFormats,
                         ::testing::ValuesIn(std::vector<FormatCase>{
                             {"Least", 10, "1"},
                             {"OneAndAHalf", 15, "1.5"},
                             {"Two", 20, "2"},
                             {"JustBelowTen", 99, "9.9"},
                             {"Most", 100, "10"},
                         }),
                         NameOfCase());

// Goes from the weight to its text and back, a tenth at a time with both limits included. A text
// that is refused gives an empty optional, which equals no weight and so fails here too.
TEST(WeightText, ReadsBackEveryWeightAsWritten) {
    for (std::int32_t tenths = kLeastWeight.tenths; tenths <= kMostWeight.tenths; ++tenths) {
        const std::string text = FormatWeight(SearchWeight{tenths});
        EXPECT_EQ(ParseWeight(text), SearchWeight{tenths}) << text;
    }
}

// For every weight: key / scale is g + W * h exactly, in the smallest units that W needs (the
// key's two weights share no factor), and equal keys go to the smaller h.
TEST(WeightedKey, IsTotalWithWeightedEstimateInTheRowsUnits) {
    const SearchRow* row = FindSearch("wastar");
    // Stops the test here, since the row is dereferenced below.
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->takesWeight);
    for (std::int32_t tenths = kLeastWeight.tenths; tenths <= kMostWeight.tenths; ++tenths) {
        SCOPED_TRACE(tenths);
        const KeyRule rule = row->key(SearchWeight{tenths});
        EXPECT_TRUE(rule.thenEstimate);
        EXPECT_EQ(std::gcd(rule.gWeight, rule.hWeight), 1);
        for (std::int32_t g = 0; g <= 40; ++g) {
            for (std::int32_t h = 0; h <= 60; ++h) {
                // Both sides are multiplied by 10 to stay in whole numbers. With W = 1.5, g 4 and
                // h 6 the sum is 13; in halves (scale 2) the key is 26, and 10 * 26 = 2 * (40 +
                // 90) = 260.
                ASSERT_EQ(10 * rule.KeyOf(g, h), rule.scale * (10 * g + tenths * h))
                    << "g " << g << ", h " << h;
            }
        }
    }
}

// Compares addresses, so a word must lead to the very row in the table and not to an equal one.
// The set's insert reports false for a word it already holds, which is how a repeated word shows.
TEST(SearchWords, EachFindsItsOwnRowAndNoWordIsTwice) {
    std::set<std::string_view> words;
    for (const SearchRow& row : Searches()) {
        EXPECT_EQ(FindSearch(row.word), &row) << row.word;
        EXPECT_TRUE(words.insert(row.word).second) << row.word;
    }
    EXPECT_EQ(FindSearch(DescribedSearch().word), &DescribedSearch());
}

TEST(EstimateWords, EachFindsItsOwnRowAndNoWordIsTwice) {
    std::set<std::string_view> words;
    for (const EstimateRow& row : kEstimates) {
        EXPECT_EQ(FindEstimate(row.info.word), &row) << row.info.word;
        EXPECT_TRUE(words.insert(row.info.word).second) << row.info.word;
    }
    // The default estimate must be found as the same object too, so that naming it by its word and
    // leaving it to the default come to one row.
    EXPECT_EQ(FindEstimate(kDefaultEstimate.info.word), &kDefaultEstimate);
}

// Keeps the two vocabularies apart, so a word given in the wrong place finds nothing instead of a
// row of the other kind.
TEST(Words, OfOneTableNameNothingInTheOther) {
    for (const SearchRow& row : Searches()) EXPECT_EQ(FindEstimate(row.word), nullptr) << row.word;
    for (const EstimateRow& row : kEstimates) {
        EXPECT_EQ(FindSearch(row.info.word), nullptr) << row.info.word;
    }
}

struct UnknownWordCase {
    const char* name;
    const char* word;
};

class UnknownWords : public ::testing::TestWithParam<UnknownWordCase> {};

// Each word is tried in both tables, whichever kind its case is named after.
TEST_P(UnknownWords, FindNoRow) {
    EXPECT_EQ(FindSearch(GetParam().word), nullptr);
    EXPECT_EQ(FindEstimate(GetParam().word), nullptr);
}

// Lookup is by the exact word: a display name, another case, a space at either end or a mere
// beginning such as "man" for "manhattan" must not match.
INSTANTIATE_TEST_SUITE_P(Words, UnknownWords,
                         ::testing::ValuesIn(std::vector<UnknownWordCase>{
                             {"Empty", ""},
                             {"SearchDisplayName", "A*"},
                             {"SearchInCapitals", "ASTAR"},
                             {"SearchWithTrailingSpace", "astar "},
                             {"SearchNotInTheTable", "dfs"},
                             {"EstimateDisplayName", "linear conflict"},
                             {"EstimateCapitalised", "Manhattan"},
                             {"EstimateWithLeadingSpace", " misplaced"},
                             {"EstimateNotInTheTable", "hamming"},
                             {"WordPrefix", "man"},
                         }),
                         NameOfCase());

}  // namespace
