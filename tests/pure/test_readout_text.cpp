// The readout number text: four significant digits, two decimals.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "app/ReadoutText.h"

namespace {

// An independent model of the rule: the first 18 significant digits of the
// exact decimal expansion (printed with 120 digits, exact for every float), the
// digit after the K kept ones decides, then the fixed or scientific layout.
std::string Reference(float value, const std::string& sep) {
    const std::string zero = "0" + sep + "00";
    if (value == 0.0f) return zero;
    char buf[200];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(double(value)),
                           std::chars_format::scientific, 120);
    std::string s(buf, r.ptr);
    const std::size_t ep = s.find('e');
    std::string digits = s.substr(0, 1) + s.substr(2, ep - 2);
    digits.resize(18);
    int n = std::stoi(s.substr(ep + 1)) + 1;
    const int k = std::min(n + 2, 4);
    if (k < 0) return zero;
    long long kept = k == 0 ? 0 : std::stoll(digits.substr(0, std::size_t(k)));
    if (digits[std::size_t(k)] >= '5') ++kept;
    if (kept == 0) return zero;
    std::string kd = std::to_string(kept);
    // A carry that adds a digit leaves "1" and raises N.
    if (int(kd.size()) > k) {
        kd = "1";
        ++n;
    } else {
        kd = std::string(std::size_t(k) - kd.size(), '0') + kd;
    }
    std::string out = value < 0 ? "-" : "";
    if (n <= 4) {
        // Scale the kept digits to hundredths.
        std::string all = kd;
        const int decimalsHave = int(kd.size()) - n;  // digits after the point
        all += std::string(std::size_t(std::max(0, 2 - decimalsHave)), '0');
        if (n < 0) all = std::string(std::size_t(-n), '0') + all;
        while (all.size() < 3) all = "0" + all;
        out += all.substr(0, all.size() - 2) + sep + all.substr(all.size() - 2);
    } else {
        out += kd.substr(0, 1);
        std::string rest = kd.substr(1);
        while (!rest.empty() && rest.back() == '0') rest.pop_back();
        if (!rest.empty()) out += sep + rest;
        const int e = n - 1;
        out += "E" + std::string(e < 10 ? "0" : "") + std::to_string(e);
    }
    return out;
}

struct Row {
    float value;
    const char* comma;
};

TEST(ReadoutText, Table) {
    const Row rows[] = {
        {0.0f, "0,00"},
        {-0.0f, "0,00"},
        {0.125f, "0,13"},
        {2.675f, "2,67"},  // held as 2.67499995...
        {-0.004f, "0,00"},
        {-0.006f, "-0,01"},
        {0.0049f, "0,00"},
        {0.005f, "0,00"},  // held as 0.00499999988...
        {0.0050001f, "0,01"},
        {0.0996f, "0,10"},
        {0.996f, "1,00"},
        {9.996f, "10,00"},
        {21.4646f, "21,46"},
        {99.996f, "100,00"},
        {123.456f, "123,50"},
        {999.96f, "1000,00"},
        {1234.5f, "1235,00"},
        {9999.4f, "9999,00"},
        {9999.5f, "1E04"},
        {10000.0f, "1E04"},
        {12345.678f, "1,235E04"},
        {-12345.678f, "-1,235E04"},
        {120000.0f, "1,2E05"},
        {1e30f, "1E30"},
        {-160.5f, "-160,50"},
        {0.0005f, "0,00"},
        {1e-30f, "0,00"},
        {std::numeric_limits<float>::denorm_min(), "0,00"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.comma);
        EXPECT_EQ(ReadoutText(r.value, ","), r.comma);
    }
}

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
        std::memcpy(&f, &b, sizeof f);
        if (!std::isfinite(f)) continue;
        ASSERT_EQ(ReadoutText(f, ","), Reference(f, ",")) << std::hexfloat << f;
        const float g = readoutRange(rng);
        ASSERT_EQ(ReadoutText(g, "."), Reference(g, ".")) << std::hexfloat << g;
    }
    // Around every boundary of digits and rounding.
    for (float p = 0.001f; p < 1e9f; p *= 10.0f)
        for (float q : {p, 0.5f * p, 0.95f * p, 0.995f * p, 0.9995f * p, 0.99995f * p}) {
            float f = q;
            for (int s = 0; s < 200; ++s, f = std::nextafter(f, 0.0f)) {
                ASSERT_EQ(ReadoutText(f, ","), Reference(f, ",")) << std::hexfloat << f;
                ASSERT_EQ(ReadoutText(-f, ","), Reference(-f, ",")) << std::hexfloat << f;
            }
        }
}

}  // namespace
