// The readout number text: four significant digits, two decimals.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "ReadoutReference.h"
#include "logic/text/ReadoutText.h"

namespace {

using readout_reference::Reference;

// One table entry: the float as the compiler holds it, and the text expected with a comma as
// separator.
struct Row {
    float value;
    const char* comma;
};

TEST(ReadoutText, Table) {
    // The text comes out rounded to four significant digits and shown with two decimals: 123.456
    // becomes 123.5 and then 123,50. Exact ties go away from zero, so 0.125 gives 0,13 and 1234.5
    // gives 1235,00. Once the rounded value reaches 10000 the exponent form takes over, without
    // trailing zeros: 9999.5 gives 1E04.
    const Row rows[] = {
        {0.0f, "0,00"},           {-0.0f, "0,00"},
        {0.125f, "0,13"},         {2.675f, "2,67"},  // held as 2.67499995...
        {-0.004f, "0,00"},        {-0.006f, "-0,01"},
        {0.0049f, "0,00"},        {0.005f, "0,00"},  // held as 0.00499999988...
        {0.0050001f, "0,01"},     {0.0996f, "0,10"},
        {0.996f, "1,00"},         {9.996f, "10,00"},
        {21.4646f, "21,46"},      {99.996f, "100,00"},
        {123.456f, "123,50"},     {999.96f, "1000,00"},
        {1234.5f, "1235,00"},     {9999.4f, "9999,00"},
        {9999.5f, "1E04"},        {10000.0f, "1E04"},
        {12345.678f, "1,235E04"}, {-12345.678f, "-1,235E04"},
        {120000.0f, "1,2E05"},    {1e30f, "1E30"},
        {-160.5f, "-160,50"},     {0.0005f, "0,00"},
        {1e-30f, "0,00"},         {std::numeric_limits<float>::denorm_min(), "0,00"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.comma);
        EXPECT_EQ(ReadoutText(r.value, ","), r.comma);
    }
}

// The separator may be longer than one byte, as the Arabic decimal sign is in UTF-8, so it has to
// be handled as a string.
TEST(ReadoutText, SeparatorIsPassedThrough) {
    EXPECT_EQ(ReadoutText(10.0f, "."), "10.00");
    EXPECT_EQ(ReadoutText(12345.678f, "."), "1.235E04");
    EXPECT_EQ(ReadoutText(0.0f, "\u066B"), "0\u066B00");
}

TEST(ReadoutText, NeverMinusBeforeAnAllZeroText) {
    for (float v = -0.0049f; v < 0.0f; v += 0.0001f) EXPECT_EQ(ReadoutText(v, ","), "0,00") << v;
}

TEST(ReadoutText, NonFiniteValuesGiveAClearText) {
    EXPECT_EQ(ReadoutText(std::numeric_limits<float>::infinity(), ","), "INF");
    EXPECT_EQ(ReadoutText(-std::numeric_limits<float>::infinity(), ","), "-INF");
    EXPECT_EQ(ReadoutText(std::numeric_limits<float>::quiet_NaN(), ","), "NAN");
}

}  // namespace

namespace {

TEST(ReadoutText, AgreesWithAnIndependentModel) {
    std::mt19937 rng(20261220);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_real_distribution<float> readoutRange(-200.0f, 200.0f);
    for (int i = 0; i < 300000; ++i) {
        const std::uint32_t b = bits(rng);
        float f;
        // Random bit patterns spread the values over all exponents, which a uniform range of
        // floats would not do.
        std::memcpy(&f, &b, sizeof f);
        // Infinity and NaN have their own test above.
        if (!std::isfinite(f)) continue;
        ASSERT_EQ(ReadoutText(f, ","), Reference(f, ",")) << std::hexfloat << f;
        const float g = readoutRange(rng);
        ASSERT_EQ(ReadoutText(g, "."), Reference(g, ".")) << std::hexfloat << g;
    }
    // Around every boundary of digits and rounding.
    for (float p = 0.001f; p < 1e9f; p *= 10.0f)
        for (float q : {p, 0.5f * p, 0.95f * p, 0.995f * p, 0.9995f * p, 0.99995f * p}) {
            float f = q;
            // Walks 200 neighbouring floats from q towards zero, q included. With p near 10000,
            // 0.99995 p lies near 9999.5, where the exponent form begins.
            for (int s = 0; s < 200; ++s, f = std::nextafter(f, 0.0f)) {
                ASSERT_EQ(ReadoutText(f, ","), Reference(f, ",")) << std::hexfloat << f;
                // The mirrored value also checks the minus, which is dropped before an all-zero
                // text.
                ASSERT_EQ(ReadoutText(-f, ","), Reference(-f, ",")) << std::hexfloat << f;
            }
        }
}

}  // namespace
