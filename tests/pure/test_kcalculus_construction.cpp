// The light-signal construction's values, computed from the fields as they show.
#include <gtest/gtest.h>

#include <cmath>

#include "logic/physics/KCalculus.h"
#include "logic/text/DecimalText.h"
#include "logic/text/FixedWidthText.h"

namespace {

// A value as it comes back from a number field.
float ThroughField(float v) { return ReadNumberFieldText(NumberFieldText(v)); }

// The field text is padded on the left to a fixed width, so the leading blanks go before it is
// compared with the row's text. A text of blanks only would make substr throw.
std::string Shown(float v) {
    std::string s = NumberFieldText(v);
    return s.substr(s.find_first_not_of(' '));
}

// Which bound of 20 is reached first in the order tested: the reflection time, then the echo time.
enum class Outcome { Complete, FirstCheck, SecondCheck };

// A null xR or TR leaves that value uncompared; the rows stopped by the first check use this.
struct ConstructionRow {
    const char* name;
    float T, v, k;  // as the fields show them
    const char* tZ;
    const char* xR;
    const char* tR;
    const char* TR;
    Outcome outcome;
};

TEST(Construction, FieldsAndChecks) {
    // Rounded as the field shows it, since the expected texts depend on it: 2 * 1.7321 gives tZ
    // 3.4642, and another factor 1.7321 gives TR 6.0003, where the unrounded k would give 6.
    const float k50 = ThroughField(kcalc::DopplerFromSpeed(0.5f));
    // For T 5, v 0.6, k 2: xR = 5 * 0.6 / 0.4 = 7.5, tR = 5 + 7.5 = 12.5, tZ = 5 * 2 = 10 and TR =
    // 10 * 2 = 20.
    const ConstructionRow rows[] = {
        {"worked example", 2.0f, 0.5f, k50, "3.4642", "2.0000", "4.0000", "6.0003",
         Outcome::Complete},
        {"right after start", 2.0f, ThroughField(0.01f), ThroughField(1.01f), "2.0200", "0.0202",
         "2.0202", "2.0402", Outcome::Complete},
        {"tR exactly 20", 10.0f, 0.5f, k50, "17.3210", nullptr, "20.0000", nullptr,
         Outcome::FirstCheck},
        {"tR exactly 20 again", 8.0f, 0.6f, 2.0f, "16.0000", nullptr, "20.0000", nullptr,
         Outcome::FirstCheck},
        {"TR exactly 20", 5.0f, 0.6f, 2.0f, "10.0000", "7.5000", "12.5000", "20.0000",
         Outcome::SecondCheck},
        {"TR just below", ThroughField(4.9f), 0.6f, 2.0f, "9.8000", "7.3500", "12.2500", "19.6000",
         Outcome::Complete},
        {"v 0.5, T 6.6", ThroughField(6.6f), 0.5f, k50, "11.4319", "6.6000", "13.2000", "19.8011",
         Outcome::Complete},
        {"v 0.5, T 6.7", ThroughField(6.7f), 0.5f, k50, "11.6051", "6.7000", "13.4000", "20.1011",
         Outcome::SecondCheck},
        {"k 5", 1.0f, ThroughField(kcalc::SpeedFromDoppler(5.0f)), 5.0f, "5.0000", "12.0039",
         "13.0039", "25.0000", Outcome::SecondCheck},
    };
    for (const ConstructionRow& r : rows) {
        SCOPED_TRACE(r.name);
        const float xR = kcalc::ReflectionPlace(r.T, r.v);
        const float tR = kcalc::ReflectionTime(r.T, xR);
        const float TR = kcalc::EchoTime(r.T, r.k);
        EXPECT_EQ(Shown(kcalc::ZweisteinReception(r.T, r.k)), r.tZ);
        EXPECT_EQ(Shown(tR), r.tR);
        if (r.xR) {
            EXPECT_EQ(Shown(xR), r.xR);
        }
        if (r.TR) {
            EXPECT_EQ(Shown(TR), r.TR);
        }
        // Reaching 20 exactly already counts, and tR is tested first: with T 10 and v 0.5 both
        // times reach 20, yet the outcome is FirstCheck.
        const Outcome got = tR >= 20.0f   ? Outcome::FirstCheck
                            : TR >= 20.0f ? Outcome::SecondCheck
                                          : Outcome::Complete;
        EXPECT_EQ(got, r.outcome);
    }
}

TEST(Construction, EchoUsesTheShownDopplerFactorNotTheExactOne) {
    const float k = ThroughField(kcalc::DopplerFromSpeed(0.5f));
    EXPECT_EQ(k, 1.7321f);
    const float TR = kcalc::EchoTime(2.0f, k);
    // The L literal carries the product in long double, so it is rounded to float only at the
    // cast; EXPECT_EQ asks EchoTime for that same float.
    EXPECT_EQ(TR, static_cast<float>(1.7321L * 1.7321f * 2));  // 6.00034..., not 6
    EXPECT_NEAR(TR, 6.00034f, 1e-5f);
}

// At v = 0.99 the reflection time is T / (1 - v), about 100 T, so an interval of 0.2 is already
// enough to reach 20.
TEST(Construction, FirstCheckForEveryIntervalAtTheHighestSpeed) {
    const float v = kcalc::SpeedFromPosition(99);
    for (int p = 10; p <= 100; ++p) {
        const float T = kcalc::IntervalFromPosition(p);
        SCOPED_TRACE(p);
        EXPECT_GE(kcalc::ReflectionTime(T, kcalc::ReflectionPlace(T, v)), 20.0f);
    }
}

TEST(Construction, ZweisteinsWorldLineEndsAtSpeedTimesTheBound) {
    EXPECT_EQ(kcalc::ScaledSpeed(0.5f, 20.0f), 10.0f);
    EXPECT_FLOAT_EQ(kcalc::ScaledSpeed(ThroughField(0.01f), 20.0f), 0.2f);
}

}  // namespace
