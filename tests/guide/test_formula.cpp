// The formula line syntax: what parses into which tree, and what is refused.
#include <gtest/gtest.h>

#include "help/Formula.h"

namespace {

// Runs tables of formula lines through ParseFormula in two parameterised suites. A line from the
// first table must parse, and its tree is judged by the text FormulaSource writes back and by the
// number of top-level pieces. A line from the second must fail with a stated reason and leave the
// row empty. To cover another case, add an entry to the matching table.
struct Good {
    const char* source;
    const char* written;  // FormulaSource of the tree: the same syntax, normalised
    size_t pieces;        // top-level pieces
};

class FormulaParses : public ::testing::TestWithParam<Good> {};

TEST_P(FormulaParses, IntoTheExpectedTree) {
    FormulaRow row;
    QString error;
    ASSERT_TRUE(ParseFormula(QString::fromUtf8(GetParam().source), row, error))
        << error.toStdString();
    EXPECT_EQ(FormulaSource(row).toStdString(), GetParam().written);
    // The written form cannot show how the row is divided: {a}{b} comes back as ab yet is two
    // pieces. t_R = x^2 gives four: t, its index, the text " = x" and the exponent.
    EXPECT_EQ(row.size(), GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FormulaParses,
    ::testing::Values(Good{"v = 0,5", "v = 0,5", 1},
                      Good{"v = \\frac{k² − 1}{k² + 1}", "v = \\frac{k² − 1}{k² + 1}", 2},
                      Good{"k = \\sqrt{\\frac{1 + v}{1 − v}}", "k = \\sqrt{\\frac{1 + v}{1 − v}}",
                           2},
                      Good{"t_R = x^2", "t_{R} = x^{2}", 4}, Good{"t_{12}", "t_{12}", 2},
                      Good{"{a}{b}", "ab", 2},  // groups only gather
                      Good{"\\{ \\} \\\\ \\^ \\_", "\\{ \\} \\\\ \\^ \\_", 1},
                      Good{"\\frac{\\frac{a}{b}}{c}", "\\frac{\\frac{a}{b}}{c}", 1},
                      Good{"", "", 0}));

struct Bad {
    const char* source;
    const char* error;  // the start of the reason
};

class FormulaRefused : public ::testing::TestWithParam<Bad> {};

TEST_P(FormulaRefused, WithAReason) {
    FormulaRow row;
    QString error;
    EXPECT_FALSE(ParseFormula(QString::fromUtf8(GetParam().source), row, error));
    EXPECT_TRUE(error.startsWith(QString::fromUtf8(GetParam().error))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String("column"))) << error.toStdString();
    // In "a}" a valid letter stands before the stray brace, so this also rules out a partly filled
    // row.
    EXPECT_TRUE(row.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FormulaRefused,
    ::testing::Values(Bad{"\\fract{a}{b}", "unknown command '\\fract'"},
                      Bad{"\\frac{a}", "'{' expected"}, Bad{"\\frac a b", "'{' expected"},
                      Bad{"\\sqrt{a", "'{' not closed"}, Bad{"a}", "'}' without '{'"},
                      Bad{"x^", "nothing to raise or lower"}, Bad{"\\", "unknown command '\\'"}));

}  // namespace
