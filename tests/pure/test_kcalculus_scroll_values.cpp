// Scroll positions to the texts the speed, Doppler and interval fields show.
#include <gtest/gtest.h>

#include "logic/physics/KCalculus.h"
#include "logic/text/DecimalText.h"
#include "logic/text/FixedWidthText.h"

namespace {

struct PairRow {
    int position;
    const char* first;   // the field the bar writes first
    const char* second;  // the field derived from it
};

// What a field shows, without the blanks that right-align it.
std::string Shown(float v) {
    std::string s = NumberFieldText(v);
    return s.substr(s.find_first_not_of(' '));
}

TEST(SpeedBar, WritesSpeedThenDopplerFactor) {
    const PairRow rows[] = {
        {1, "0.0100", "1.0101"},   {2, "0.0200", "1.0202"},  {5, "0.0500", "1.0513"},
        {10, "0.1000", "1.1055"},  {20, "0.2000", "1.2247"}, {25, "0.2500", "1.2910"},
        {30, "0.3000", "1.3628"},  {40, "0.4000", "1.5275"}, {50, "0.5000", "1.7321"},
        {60, "0.6000", "2.0000"},  {70, "0.7000", "2.3805"}, {75, "0.7500", "2.6458"},
        {80, "0.8000", "3.0000"},  {90, "0.9000", "4.3589"}, {92, "0.9200", "4.8990"},
        {93, "0.9300", "5.2509"},  {95, "0.9500", "6.2450"}, {98, "0.9800", "9.9499"},
        {99, "0.9900", "14.1067"},
    };
    for (const PairRow& r : rows) {
        SCOPED_TRACE(r.position);
        const float v = kcalc::SpeedFromPosition(r.position);
        EXPECT_EQ(Shown(v), r.first);
        // k is formed from the float v, not from the text the field shows.
        EXPECT_EQ(Shown(kcalc::DopplerFromSpeed(v)), r.second);
    }
}

TEST(DopplerBar, WritesDopplerFactorThenSpeed) {
    const PairRow rows[] = {
        {101, "1.0100", "0.0099"}, {102, "1.0200", "0.0198"}, {105, "1.0500", "0.0488"},
        {110, "1.1000", "0.0950"}, {120, "1.2000", "0.1803"}, {125, "1.2500", "0.2195"},
        {150, "1.5000", "0.3846"}, {173, "1.7300", "0.4991"}, {174, "1.7400", "0.5034"},
        {200, "2.0000", "0.6000"}, {250, "2.5000", "0.7241"}, {300, "3.0000", "0.8000"},
        {400, "4.0000", "0.8824"}, {500, "5.0000", "0.9231"},
    };
    for (const PairRow& r : rows) {
        SCOPED_TRACE(r.position);
        const float k = kcalc::DopplerFromPosition(r.position);
        EXPECT_EQ(Shown(k), r.first);
        EXPECT_EQ(Shown(kcalc::SpeedFromDoppler(k)), r.second);
    }
}

TEST(DopplerBar, FloatKAtPosition101GivesSpeedBelowTheExactQuotient) {
    // k = 1.01 as float is 1.00999999...; the exact 0.0201/2.0201 would show 0.0100.
    const float k = kcalc::DopplerFromPosition(101);
    EXPECT_LT(k, 1.01);
    EXPECT_EQ(Shown(kcalc::SpeedFromDoppler(k)), "0.0099");
}

TEST(IntervalBar, PositionTenthsOfASecond) {
    const std::pair<int, const char*> rows[] = {
        {10, "1.0000"}, {11, "1.1000"}, {20, "2.0000"}, {66, "6.6000"}, {100, "10.0000"}};
    for (const auto& [position, text] : rows) {
        SCOPED_TRACE(position);
        EXPECT_EQ(Shown(kcalc::IntervalFromPosition(position)), text);
    }
}

TEST(SpeedAndDopplerBars, EveryPositionStaysFarBelowTheScientificForm) {
    for (int p = 1; p <= 99; ++p) {
        const float k = kcalc::DopplerFromSpeed(kcalc::SpeedFromPosition(p));
        EXPECT_GT(k, 1.0f);
        EXPECT_LT(k, 1000.0f);
    }
    for (int p = 101; p <= 500; ++p) {
        const float v = kcalc::SpeedFromDoppler(kcalc::DopplerFromPosition(p));
        EXPECT_GT(v, 0.0f);
        EXPECT_LT(v, 1.0f);
    }
}

TEST(SpeedAndDopplerBars, SamePairsFromEitherBar) {
    // v 0.6 / k 2 and v 0.8 / k 3 come out identical from both bars.
    EXPECT_EQ(Shown(kcalc::DopplerFromSpeed(kcalc::SpeedFromPosition(60))),
              Shown(kcalc::DopplerFromPosition(200)));
    EXPECT_EQ(Shown(kcalc::SpeedFromDoppler(kcalc::DopplerFromPosition(300))),
              Shown(kcalc::SpeedFromPosition(80)));
}

}  // namespace
