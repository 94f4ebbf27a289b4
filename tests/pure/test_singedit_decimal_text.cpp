// Reading a number field's text: the grammar, correct rounding to the nearest
// float (halfway cases, long digit strings, beyond the float range) and the
// round trip through the written text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "logic/numeric/Portability.h"
#include "logic/text/DecimalText.h"
#include "logic/text/FixedWidthText.h"
#include "tests/pure/SingEditReference.h"

namespace {

namespace ref = singedit_reference;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();
// This is 2^-149, about 1.4e-45. A magnitude above half of it still rounds up to it; the half
// itself goes to zero.
constexpr float kLeastSubnormal = std::numeric_limits<float>::denorm_min();

// The text is a std::string because some cases hold an embedded NUL or thousands of generated
// digits.
struct ReadCase {
    std::string text;
    float value;
};

// Equal as floats, and the sign of zero too.
void ExpectReads(const std::vector<ReadCase>& cases, float (*read)(std::string_view)) {
    for (const auto& c : cases) {
        const float got = read(c.text);
        // Comparing with == would let -0.0 pass for 0.0, so the bit patterns are compared:
        // 0x80000000 against 0.
        EXPECT_EQ(BitCast<std::uint32_t>(got), BitCast<std::uint32_t>(c.value))
            << "text \"" << c.text << "\": got " << got << ", expected " << c.value;
    }
}

// A text counts as a whole or not at all: "12abc" gives 0, not 12. Leading spaces are allowed,
// trailing ones are not, and one digit before or after the point is enough. A refused text gives
// +0 even if it starts with a minus, while "-0" is a valid number and keeps its sign.
TEST(SingEditReadNumberFieldText, Grammar) {
    ExpectReads(
        {
            {"  1.0100", 1.01f},
            {" 1.2E+0003", 1200.0f},
            {"0", 0.0f},
            {"1,5", 1.5f},
            {"1,234.5", 0.0f},  // becomes 1.234.5
            {"", 0.0f},
            {"   ", 0.0f},
            {"1.5 ", 0.0f},  // a trailing blank
            {"12abc", 0.0f},
            {"-", 0.0f},
            {"+", 0.0f},
            {"abc", 0.0f},
            {"-.5", -0.5f},
            {"12.", 12.0f},
            {"2e1", 20.0f},
            {".", 0.0f},
            {"-.", 0.0f},
            {"e5", 0.0f},
            {".e5", 0.0f},
            {"1e", 0.0f},
            {"1e+", 0.0f},
            {"1e-", 0.0f},
            {"1e--1", 0.0f},
            {"+1.5", 1.5f},
            {" -2", -2.0f},
            {"- 2", 0.0f},
            {"--1", 0.0f},
            {"+-1", 0.0f},
            {"\t1", 0.0f},  // only the space counts as a blank
            {"1.2.3", 0.0f},
            {"1e5.0", 0.0f},
            {"1E-2", 0.01f},
            {"1e+2", 100.0f},
            {"12.e-1", 1.2f},
            {"00012.500", 12.5f},
            {"0x10", 0.0f},
            {"inf", 0.0f},
            {"nan", 0.0f},
            {"-0", -0.0f},
            {"-0.0000", -0.0f},
            {std::string("1.5\0", 4), 0.0f},  // an embedded NUL is a character too
            {"1\xC2\xA0", 0.0f},              // a non-breaking space in UTF-8
            {"\xEF\xBC\x91", 0.0f},           // a full-width digit one
            {"  999.9999", 999.9999f},
            {"-123.4568", -123.4568f},
            {"-1.2E+0003", -1200.0f},
        },
        ReadNumberFieldText);
}

// The comma is accepted by ReadNumberFieldText but not by ReadDecimalText. KommaZuPunkt replaces
// every comma, not just the first, which is why "1,234.5" ends up with two points and reads as 0.
TEST(SingEditReadDecimalText, ReadsNoCommaButKommaZuPunktMakesIt) {
    ExpectReads({{"1,5", 0.0f}, {"1.5", 1.5f}}, ReadDecimalText);
    EXPECT_EQ(KommaZuPunkt(""), "");
    EXPECT_EQ(KommaZuPunkt("1,5"), "1.5");
    EXPECT_EQ(KommaZuPunkt(",,a, b,"), "..a. b.");
    EXPECT_EQ(KommaZuPunkt("x\xC3\xA4,"), "x\xC3\xA4.");  // other bytes stay, length too
}

// Twenty nines exceed a 64-bit integer, so the exponent has to saturate instead of wrapping. Its
// leading zeros must not count towards that: a long row of zeros before a 1 is still exponent 1. A
// zero mantissa stays zero under any exponent, and a result too small for a float keeps its sign.
TEST(SingEditReadDecimalText, HugeExponentDigitStrings) {
    ExpectReads(
        {
            {"1e0000000000000000000000001", 10.0f},
            {"1e-0000000000000000000000001", 0.1f},
            {"1e99999999999999999999", kInf},
            {"-1e99999999999999999999", -kInf},
            {"1e-99999999999999999999", 0.0f},
            {"-1e-99999999999999999999", -0.0f},
            {"0e99999999999999999999", 0.0f},
            {"0.000e-99999999999999999999", 0.0f},
            {"1e" + std::string(5000, '9'), kInf},
        },
        ReadDecimalText);
}

TEST(SingEditReadDecimalText, BeyondTheFloatRange) {
    // FLT_MAX + half an ulp, exactly: the tie goes to the even neighbour, 2^128.
    const std::string top = "340282356779733661637539395458142568448";
    // Half the least subnormal, exactly: the tie goes to the even neighbour, 0.
    const ref::Exact halfLeast = ref::ExactOf(1, -150);
    // The value is digits times 10^-scale. As 2^-150 equals 5^150 times 10^-150, a finite decimal
    // text can spell this tie exactly.
    const std::string halfText = halfLeast.digits + "e-" + std::to_string(halfLeast.scale);
    // Each tie is also tried from both sides or from one. Replacing the last digit 8 of top by
    // 7.999 falls just below the tie and gives the largest float, while a 1 far behind the point
    // gives infinity. Appending a 1 to the half and raising the scale by one lands just above it,
    // which gives the least subnormal.
    ExpectReads(
        {
            {"3.4028235e38", kMax},
            {top, kInf},
            {"-" + top, -kInf},
            {top.substr(0, top.size() - 1) + "7.999", kMax},
            {top + ".0000000000000000000001", kInf},
            {"1e39", kInf},
            {"-1e39", -kInf},
            {"1e-45", kLeastSubnormal},
            {halfText, 0.0f},
            {halfText.substr(0, halfText.find('e')) + "1" + "e-" +
                 std::to_string(halfLeast.scale + 1),
             kLeastSubnormal},
            {"-" + halfText, -0.0f},
            {"1e-50", 0.0f},
            {"-1e-50", -0.0f},
            {"1.1754942e-38", BitCast<float>(0x007fffffu)},  // largest subnormal
            {"1.17549435e-38", std::numeric_limits<float>::min()},
        },
        ReadDecimalText);
}

// Decimal texts of the exact midpoint between adjacent floats, and a hair
// above and below it: correct rounding must look at every digit.
TEST(SingEditReadDecimalText, HalfwayCasesRoundCorrectly) {
    // Lower ends of neighbouring pairs, chosen where the spacing or the format changes: around 1,
    // at 2^24, at the least subnormal and at the step from subnormal to normal. The last one has
    // the largest float as its upper neighbour, so the midpoint stays in range.
    std::vector<float> lows = {1.0f,
                               std::nextafter(1.0f, 0.0f),
                               0.01f,
                               1.01f,
                               999.99994f,
                               16777216.0f,
                               kLeastSubnormal,
                               BitCast<float>(0x007fffffu),
                               std::numeric_limits<float>::min(),
                               std::nextafter(kMax, 0.0f)};
    std::mt19937 rng(5);
    for (int i = 0; i < 3000; ++i) {
        // Clearing the top bit leaves non-negative patterns only; the negative cases are formed
        // from them below.
        const auto x = BitCast<float>(static_cast<std::uint32_t>(rng()) & 0x7fffffffu);
        // The comparison is false for NaN, infinity and the largest float itself, so the next
        // float up is finite for whatever is kept.
        if (x < kMax) lows.push_back(x);
    }
    int failures = 0;
    for (const float a : lows) {
        const float b = std::nextafter(a, kInf);
        // The patterns of neighbouring floats differ by one, so exactly one of the two is even,
        // and that one wins the tie.
        const bool aEven = (BitCast<std::uint32_t>(a) & 1u) == 0;
        // The sum is formed in double, where it is exact: the midpoint needs 25 bits of mantissa
        // and a double has 53. In float it would round to one of the neighbours.
        const ref::Exact mid = ref::ExactOf((static_cast<double>(a) + b) / 2);
        const std::string exact = mid.digits + "e-" + std::to_string(mid.scale);
        // D - 1 followed by nines: a hair below D.
        std::string below = mid.digits;
        // Subtracts one from the digit string with a borrow from the right: 1500 becomes 1499. The
        // midpoint is positive, so a digit other than 0 is always found.
        for (std::size_t k = below.size(); k-- > 0;) {
            if (below[k] != '0') {
                --below[k];
                break;
            }
            below[k] = '9';
        }
        // Thirty nines behind D - 1 make D minus 10^-30 in units of the last digit. The scale
        // grows by 30 to keep the point in place.
        below += std::string(30, '9') + "e-" + std::to_string(mid.scale + 30);
        // Forty zeros and a 1 are 41 more digits, hence the scale plus 41. A reader that stops
        // looking after a fixed number of digits would take this for the tie.
        const std::string above =
            mid.digits + std::string(40, '0') + "1e-" + std::to_string(mid.scale + 41);
        const std::vector<ReadCase> cases = {{exact, aEven ? a : b},
                                             {below, a},
                                             {above, b},
                                             {"-" + exact, aEven ? -a : -b},
                                             {"-" + above, -b}};
        for (const auto& c : cases) {
            const float got = ReadDecimalText(c.text);
            // The counter rises only on a mismatch, since && skips it otherwise. Every mismatch
            // counts, but only the first ten are printed.
            if (BitCast<std::uint32_t>(got) != BitCast<std::uint32_t>(c.value) && ++failures <= 10)
                ADD_FAILURE() << c.text << ": got " << got << ", expected " << c.value;
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(SingEditReadDecimalText, LongDigitStrings) {
    const std::string midOne =
        "1.000000059604644775390625";  // 1 + 2^-24, between 1 and its successor
    // The bits of 1.0 are even, so the exact tie reads as 1.0, and one more digit other than 0,
    // even 3000 places on, must give this value.
    const float afterOne = std::nextafter(1.0f, 2.0f);
    // The exponent may be judged only together with the position of the first digit. In "0.", 5000
    // zeros and "1e5001" the two cancel to 1, though 5001 alone is far beyond the float range.
    // With 70000 zeros, e70040 leaves 10^39, which is infinity, and e69955 leaves 10^-46, which is
    // zero.
    ExpectReads(
        {
            {midOne, 1.0f},
            {midOne + std::string(3000, '0'), 1.0f},
            {midOne + std::string(3000, '0') + "1", afterOne},
            {"0." + std::string(5000, '0') + "1e5001", 1.0f},
            {"1" + std::string(20000, '0') + "e-20000", 1.0f},
            {"0." + std::string(70000, '0') + "15e70001", 1.5f},
            {"-0." + std::string(70000, '0') + "15E+70001", -1.5f},
            {"1" + std::string(70000, '0') + "e-70039", 1.0e-39f},
            {"0." + std::string(70000, '0') + "1e70040", kInf},
            {"0." + std::string(70000, '0') + "1e69955", 0.0f},
            {std::string(60, '0') + "12.5", 12.5f},
            {"123456789012345678901234567890", 123456789012345678901234567890.0f},
        },
        ReadDecimalText);
}

// Random decimal texts of many shapes: the result is the float nearest to the
// exact value the text spells, judged by exact decimal comparison.
TEST(SingEditReadDecimalText, RandomTextsGiveTheNearestFloat) {
    std::mt19937 rng(31);
    auto digits = [&](int count) {
        std::string s;
        for (int i = 0; i < count; ++i) s.push_back(static_cast<char>('0' + rng() % 10));
        return s;
    };
    int failures = 0;
    for (int i = 0; i < 60000; ++i) {
        const std::string integer = digits(static_cast<int>(rng() % 22));
        const std::string fraction = digits(static_cast<int>(rng() % 22));
        // Without a digit on either side of the point the text is no number, and there is no exact
        // value to compare with.
        if (integer.empty() && fraction.empty()) continue;
        // Gives -65 to 44. With up to 21 digits on each side of the point the values pass both
        // ends of the float range. The cast comes before the subtraction, which would wrap around
        // in unsigned arithmetic.
        const int exponent = static_cast<int>(rng() % 110) - 65;
        const bool negative = rng() % 2 == 0;
        const bool point = !fraction.empty() || rng() % 2 == 0;
        std::string text = std::string(rng() % 3, ' ') + (negative ? "-" : (rng() % 4 ? "" : "+")) +
                           integer + (point ? "." : "") + fraction;
        // An exponent other than 0 has to be written or the text would spell another value; a zero
        // one is written half the time, as e0.
        if (exponent != 0 || rng() % 2) text += (rng() % 2 ? "e" : "E") + std::to_string(exponent);
        // The second argument is the power of ten of the first digit. For 123.45e2 it is 3 - 1 + 2
        // = 4, and for .5 it is -1, which is why the size is made signed first.
        const ref::Decimal exact = ref::Normalize(
            integer + fraction, static_cast<long long>(integer.size()) - 1 + exponent);
        const float got = ReadNumberFieldText(text);
        // The magnitude and the sign are judged apart, so that a negative text spelling zero must
        // still read as -0.
        const bool ok = std::signbit(got) == negative && ref::IsNearestFloat(exact, std::fabs(got));
        if (!ok && ++failures <= 10) ADD_FAILURE() << "\"" << text << "\" gave " << got;
    }
    EXPECT_EQ(failures, 0);
}

// Writing a value and reading its text gives the float nearest to the value
// rounded to four decimals, or to two significant digits from 1000 on.
TEST(SingEditNumberField, RoundTripGivesNearestFloatOfTheRoundedValue) {
    // Values at the edges of the written form: 999.99994 stays in the form with four decimals,
    // 1000 is the first with two significant digits, 9999.9 carries to 10000, and -1.03125 is an
    // exact tie in the fifth decimal.
    std::vector<float> xs = {0.0f,       1.01f,   0.01f,   1.7320508f, 1234.5f,
                             999.99994f, 1000.0f, 9999.9f, 0.00005f,   0.00015f,
                             -1.03125f,  kMax,    -kMax,   1.0e-45f};
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> field(-1000.0f, 1000.0f);
    for (int i = 0; i < 100000; ++i) xs.push_back(field(rng));
    for (int i = 0; i < 100000; ++i) {
        const auto x = BitCast<float>(static_cast<std::uint32_t>(rng()));
        if (std::isfinite(x)) xs.push_back(x);
    }
    int failures = 0;
    for (const float x : xs) {
        ref::Decimal rounded;
        if (std::fabs(x) >= 1000.0f) {
            const auto [digits, power] = ref::RoundedSignificant(x, 2);
            rounded = ref::Normalize(digits, power);
        } else {
            std::string text = ref::RoundedFixed(x, 4);
            text.erase(text.find('.'), 1);
            // The text has four decimals, so without its point the first digit is worth ten to the
            // size minus 5: 12.5000 becomes 125000, six digits, power 1.
            rounded = ref::Normalize(text, static_cast<long long>(text.size()) - 5);
        }
        const float back = ReadNumberFieldText(NumberFieldText(x));
        // A negative value that rounds to zero is written with its minus and reads back as -0,
        // whereas -0.0 itself is not below zero and must come back as +0.
        const bool signOk = rounded.digits.empty() ? std::signbit(back) == (x < 0.0f)
                                                   : std::signbit(back) == std::signbit(x);
        if ((!signOk || !ref::IsNearestFloat(rounded, std::fabs(back))) && ++failures <= 10)
            ADD_FAILURE() << x << " -> \"" << NumberFieldText(x) << "\" -> " << back;
    }
    EXPECT_EQ(failures, 0);
}

// Reading back does not restore the value, only what was written: 1234.5 returns as 1200, and
// 9999.9 rounds up to 10000.
TEST(SingEditNumberField, WrittenExamplesReadBack) {
    EXPECT_EQ(ReadNumberFieldText(NumberFieldText(1234.5f)), 1200.0f);
    EXPECT_EQ(ReadNumberFieldText(NumberFieldText(1.7320508f)), 1.7321f);
    EXPECT_EQ(ReadNumberFieldText(NumberFieldText(0.01f)), 0.01f);
    EXPECT_EQ(ReadNumberFieldText(NumberFieldText(1.01f)), 1.01f);
    EXPECT_EQ(ReadNumberFieldText(NumberFieldText(9999.9f)), 10000.0f);
}

}  // namespace
