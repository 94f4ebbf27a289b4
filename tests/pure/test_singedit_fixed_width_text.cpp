// The fixed-width decimal text: the number field's and the scale labels'
// examples, the rounding rule on exact binary values, and a comparison with an
// independent exact model over a large set of floats.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "logic/numeric/Portability.h"
#include "logic/text/FixedWidthText.h"
#include "tests/pure/SingEditReference.h"

namespace {

namespace ref = singedit_reference;

// Neighbouring floats here lie about 0.00006 apart, so this one is 999.999939 in full. Four
// decimals keep it at 999.9999, while two decimals round it up to 1000.00.
constexpr float kBelow1000 = 999.99994f;  // the largest float below 1000

struct NumberFieldCase {
    float value;
    const char* text;
};

// The field writes four decimals right-aligned in eight places and changes to the scientific form
// from a magnitude of 1000. Eight is a minimum: -123.4568 takes nine places and 1.2E+0003 with its
// sign place takes ten. 1250 is a tie between 1.2 and 1.3 and goes up.
TEST(SingEditNumberFieldText, WidthEightExamples) {
    static_assert(kBelow1000 < 1000.0f);
    // The static_assert only shows that the constant is smaller. This shows that no float lies
    // between it and 1000, so the table tests both sides of the switch without a gap.
    ASSERT_EQ(std::nextafter(1000.0f, 0.0f), kBelow1000);
    const std::vector<NumberFieldCase> cases = {
        {0.0f, "  0.0000"},         {0.01f, "  0.0100"},        {1.01f, "  1.0100"},
        {2.0f, "  2.0000"},         {1.03125f, "  1.0313"},     {1.7320508f, "  1.7321"},
        {-0.5f, " -0.5000"},        {12.34567f, " 12.3457"},    {990.0f, "990.0000"},
        {kBelow1000, "999.9999"},   {-123.45678f, "-123.4568"}, {1000.0f, " 1.0E+0003"},
        {1234.5f, " 1.2E+0003"},    {-1234.5f, "-1.2E+0003"},   {1250.0f, " 1.3E+0003"},
        {9999.9f, " 1.0E+0004"},    {1000000.0f, " 1.0E+0006"}, {-1.03125f, " -1.0313"},
        {-kBelow1000, "-999.9999"}, {-1000.0f, "-1.0E+0003"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFieldText(c.value), c.text) << "value " << c.value;
}

struct TextCase {
    float value;
    int width;
    // Without a value the text takes the scientific form, whatever the size of the number. With
    // one it stays in the fixed form, even from 1000 upwards.
    std::optional<int> decimals;
    const char* text;
};

// EXPECT rather than ASSERT lets the rows after a wrong one still be checked. The message names
// value, width and decimals because the rows have no names of their own.
void ExpectTexts(const std::vector<TextCase>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(FixedWidthText(c.value, c.width, c.decimals), c.text)
            << "value " << c.value << ", width " << c.width << ", decimals "
            << (c.decimals ? std::to_string(*c.decimals) : "none");
}

// With the decimals given there is no switch at 1000: the last row rounds up to 1000.00, which
// fills the seven places exactly and leaves no blank in front.
TEST(SingEditFixedWidthText, ScaleLabelExamples) {
    ExpectTexts({
        {0.00001f, 7, 2, "   0.00"},
        {5.0f, 7, 2, "   5.00"},
        {20.0f, 7, 2, "  20.00"},
        {12.345f, 7, 2, "  12.35"},  // the float lies slightly above 12.345
        {kBelow1000, 7, 2, "1000.00"},
    });
}

TEST(SingEditFixedWidthText, RoundsTheExactBinaryValueHalfAwayFromZero) {
    ExpectTexts({
        {1.03125f, 8, 4, "  1.0313"},   // an exact tie goes up
        {-1.03125f, 8, 4, " -1.0313"},  // and away from zero when negative
        {0.125f, 0, 2, "0.13"},
        {-0.125f, 0, 2, "-0.13"},
        {0.015f, 0, 2, "0.01"},        // the float lies below 0.015
        {0.025f, 0, 2, "0.03"},        // the float lies above 0.025
        {9.99995f, 8, 4, " 10.0000"},  // a carry adds an integer digit
        {99.99996f, 8, 4, "100.0000"},
        {99.99995f, 8, 4, " 99.9999"},  // the float lies below 99.99995
        {0.99995f, 8, 4, "  0.9999"},   // the float lies below 0.99995
        {-0.00001f, 8, 4, " -0.0000"},  // negative, every digit shown is 0
        {0.00005f, 8, 4, "  0.0000"},   // the float lies below 0.00005
        {0.00005001f, 8, 4, "  0.0001"},
        {2.5f, 0, 0, "3"},  // d = 0 writes no point
        {-2.5f, 0, 0, "-3"},
        {0.49999997f, 3, 0, "  0"},
        {-0.4f, 3, 0, " -0"},
        {123.0f, 5, 0, "  123"},
        {16777216.0f, 0, 1, "16777216.0"},
        {0.1f, 0, 30, "0.100000001490116119384765625000"},  // exact expansion, then zeros
        {1.0e-45f, 0, 48, "0.000000000000000000000000000000000000000000001401"},
        {std::numeric_limits<float>::max(), 0, 0, "340282346638528859811704183484516925440"},
        {-0.0f, 8, 4, "  0.0000"},  // negative zero is not a negative value
    });
}

// The width only adds blanks on the left. Zero or a negative width therefore adds none, and a text
// that is too long is written whole.
TEST(SingEditFixedWidthText, LongerTextIsNeverCut) {
    ExpectTexts({
        {-123.45678f, 3, 4, "-123.4568"},
        {12345.678f, 0, 2, "12345.68"},
        {12345.678f, -5, 2, "12345.68"},
        {1234.5f, 8, std::nullopt, " 1.2E+0003"},
        {1234.5f, 9, std::nullopt, " 1.2E+0003"},
        {1.0f, 12, 4, "      1.0000"},
    });
}

// The sign place, the point and the four-digit exponent with its E and sign take eight places, so
// the digits number width minus 8, held between 2 and 18. Width 12 gives four digits, 1.235; width
// 8 still gives two; width 30 gives 18 digits and four more blanks. A carry out of the first digit
// raises the exponent: 9999.9 with four digits becomes 1.000E+0004.
TEST(SingEditFixedWidthText, ScientificFormDigitsFollowTheWidth) {
    const float max = std::numeric_limits<float>::max();
    ExpectTexts({
        {1234.5f, 10, std::nullopt, " 1.2E+0003"},
        {1234.5f, 11, std::nullopt, " 1.23E+0003"},
        {1234.5f, 12, std::nullopt, " 1.235E+0003"},  // exact tie at the 4th digit: up
        {1234.5f, 14, std::nullopt, " 1.23450E+0003"},
        {1234.5f, 30, std::nullopt, "     1.23450000000000000E+0003"},  // 18 digits at most
        {0.1f, 26, std::nullopt, " 1.00000001490116119E-0001"},
        {9999.9f, 12, std::nullopt, " 1.000E+0004"},
        {9999.9f, 14, std::nullopt, " 9.99990E+0003"},
        {99999.0f, 10, std::nullopt, " 1.0E+0005"},
        {0.000099999f, 8, std::nullopt, " 1.0E-0004"},  // carry to the next power downwards
        {0.5f, 8, std::nullopt, " 5.0E-0001"},
        {-0.000123f, 8, std::nullopt, "-1.2E-0004"},
        {1.0e-45f, 8, std::nullopt, " 1.4E-0045"},
        {max, 8, std::nullopt, " 3.4E+0038"},
        {-max, 26, std::nullopt, "-3.40282346638528860E+0038"},
        {0.0f, 8, std::nullopt, " 0.0E+0000"},
        {-0.0f, 8, std::nullopt, " 0.0E+0000"},
        {5.0f, 8, std::nullopt, " 5.0E+0000"},
    });
}

// The words are right-aligned like numbers, and the decimals have no effect on them. Infinity
// shows its minus, NaN does not, even when negated.
TEST(SingEditFixedWidthText, NonFiniteValuesGiveAWord) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ExpectTexts({
        {nan, 8, 4, "     NAN"},
        {-nan, 0, std::nullopt, "NAN"},
        {inf, 8, std::nullopt, "     INF"},
        {-inf, 7, 2, "   -INF"},
    });
    EXPECT_EQ(NumberFieldText(inf), "     INF");
    EXPECT_EQ(NumberFieldText(nan), "     NAN");
}

// The model's exact expansion agrees with the standard library's exact
// fixed-precision conversion, so the comparisons below rest on solid ground.
TEST(SingEditReferenceModel, ExactExpansionMatchesToChars) {
    std::mt19937 rng(7);
    for (int i = 0; i < 2000; ++i) {
        // The mask clears the sign and the lowest exponent bit. The exponent can then never be all
        // ones, so each value is finite and not negative.
        const auto x = BitCast<float>(static_cast<std::uint32_t>(rng()) & 0x7f7fffffu);
        char buffer[400];
        // The smallest float step, 2 to the power -149, needs 149 decimals, so 160 show every
        // float in full and no rounding can hide a difference. The longest text has 39 digits, the
        // point and 160 decimals, which fits the 400 characters.
        const auto end = DoubleToChars(buffer, buffer + sizeof buffer, static_cast<double>(x),
                                       std::chars_format::fixed, 160);
        ASSERT_EQ(ref::RoundedFixed(x, 160), std::string(buffer, end.ptr)) << x;
    }
}

// Floats to compare: random bit patterns, windows of consecutive floats around
// rounding boundaries and the fixed/scientific switch, and a stride over all.
std::vector<float> ComparisonFloats() {
    std::vector<float> xs;
    std::mt19937 rng(20240611);
    // Random bits spread the values over all exponents and both signs. About one in 256 is
    // infinite or NaN and is dropped.
    for (int i = 0; i < 150000; ++i) {
        const auto x = BitCast<float>(static_cast<std::uint32_t>(rng()));
        if (std::isfinite(x)) xs.push_back(x);
    }
    // Few random bit patterns fall in the range where the fixed form is used with several integer
    // digits, so this range is filled separately, a little past the switch on both sides.
    std::uniform_real_distribution<float> field(-1100.0f, 1100.0f);
    for (int i = 0; i < 100000; ++i) xs.push_back(field(rng));
    const float centres[] = {0.0f,       0.00005f, 0.005f,   0.015f, 1.03125f, 9.99995f, 12.345f,
                             999.99994f, 1000.0f,  1.0e-40f, 0.5f,   9999.9f,  3.0e38f};
    for (const float c : centres) {
        // Signed 64-bit arithmetic lets the window around 0.0 run below zero, where the next check
        // drops it. Unsigned bits would wrap round to large patterns instead.
        const auto bits = static_cast<std::int64_t>(BitCast<std::uint32_t>(c));
        // For values that are not negative, neighbouring bit patterns are neighbouring floats, so
        // each window holds up to 8193 floats in a row. Their negatives are added as well, -0.0
        // among them.
        for (std::int64_t k = -4096; k <= 4096; ++k) {
            const std::int64_t b = bits + k;
            if (b < 0 || b >= 0x7f800000) continue;
            const auto x = BitCast<float>(static_cast<std::uint32_t>(b));
            xs.push_back(x);
            xs.push_back(-x);
        }
    }
    // The odd step keeps changing the low bits too, so the roughly 65,000 floats are not all round
    // binary values. The loop ends before the pattern of infinity.
    for (std::uint32_t b = 0; b < 0x7f800000u; b += 32749u) xs.push_back(BitCast<float>(b));
    return xs;
}

TEST(SingEditFixedWidthText, AgreesWithExactModelOnManyFloats) {
    const std::vector<float> xs = ComparisonFloats();
    int failures = 0;
    for (const float x : xs) {
        // The expansion is the costly part of the model, so it is made once for each float and
        // shared by the three texts.
        const ref::Exact exact = ref::ExactOf(static_cast<double>(x));
        const std::string f4 = ref::FixedText(x, exact, 8, 4);
        const std::string f2 = ref::FixedText(x, exact, 7, 2);
        const std::string sc = ref::ScientificText(x, exact, 8);
        // The switch looks at the value before rounding: 999.99994 stays fixed, and 1000 is
        // already scientific.
        const std::string field = std::fabs(x) >= 1000.0f ? sc : f4;
        const bool ok = FixedWidthText(x, 8, 4) == f4 && FixedWidthText(x, 7, 2) == f2 &&
                        FixedWidthText(x, 8, std::nullopt) == sc && NumberFieldText(x) == field;
        // The order matters: the counter rises only for a mismatch, and it goes on rising after
        // the tenth although nothing more is printed. The bits are given in hex because
        // neighbouring floats can look alike in decimal.
        if (!ok && ++failures <= 10)
            ADD_FAILURE() << "bits 0x" << std::hex << BitCast<std::uint32_t>(x) << std::dec << ": "
                          << FixedWidthText(x, 8, 4) << " / " << f4 << ", "
                          << FixedWidthText(x, 7, 2) << " / " << f2 << ", "
                          << FixedWidthText(x, 8, std::nullopt) << " / " << sc;
    }
    EXPECT_EQ(failures, 0) << "of " << xs.size() << " floats";
}

TEST(SingEditFixedWidthText, WideScientificAgreesWithExactModel) {
    std::mt19937 rng(99);
    int failures = 0;
    for (int i = 0; i < 40000; ++i) {
        const auto x = BitCast<float>(static_cast<std::uint32_t>(rng()));
        if (!std::isfinite(x)) continue;
        // Widths run from 8 to 21, which means 2 to 13 digits. The limit of 18 digits is left to
        // the table of examples above.
        const int width = 8 + static_cast<int>(rng() % 14);
        const std::string expected = ref::ScientificText(x, width);
        const std::string actual = FixedWidthText(x, width, std::nullopt);
        if (actual != expected && ++failures <= 10)
            ADD_FAILURE() << x << " width " << width << ": " << actual << " / " << expected;
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
