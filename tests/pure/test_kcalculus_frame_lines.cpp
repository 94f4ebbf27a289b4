// Zweistein's lines of equal time and place, and the S' readout values.
#include <gtest/gtest.h>

#include <cmath>

#include "logic/physics/HorizontalFrameLines.h"
#include "logic/physics/KCalculus.h"
#include "logic/text/ReadoutText.h"

namespace {

// The line t' = 5i starts at 5i * sqrt(1 - v*v) and rises by v per unit of place. For v 0.5 and i
// 1 that is 4.3301 at place 0 and 14.3301 at place 20.
struct EqualTimeRow {
    float v;
    int i;
    float start;     // time on Einstein's world line
    float endPlace;  // end point (place, time)
    float endTime;
    bool cut;  // leaves through the top edge
};

// The end of the line t' = 5i as the window computes it.
std::pair<float, float> EqualTimeEnd(float v, int i) {
    const kcalc::FrameLine l = kcalc::FrameLineAt(v, i);
    // Past 20 the line meets the top edge before the right one. For v 0.5 and i 3 it would be at
    // 22.9904 at place 20, so it ends at place (20 - 12.9904) / 0.5 = 14.0192 instead.
    if (l.e > 20.0f) return {kcalc::CrossingOf20(l.D, v), 20.0f};
    return {20.0f, l.e};
}

TEST(EqualTimeLines, EndsOnTheRightOrTopEdge) {
    const EqualTimeRow rows[] = {
        {0.5f, 0, 0.0f, 20.0f, 10.0f, false},       {0.5f, 1, 4.3301f, 20.0f, 14.3301f, false},
        {0.5f, 2, 8.6603f, 20.0f, 18.6603f, false}, {0.5f, 3, 12.9904f, 14.0192f, 20.0f, true},
        {0.99f, 0, 0.0f, 20.0f, 19.8f, false},      {0.99f, 1, 0.7053f, 19.4896f, 20.0f, true},
        {0.99f, 2, 1.4107f, 18.7771f, 20.0f, true}, {0.99f, 3, 2.1160f, 18.0646f, 20.0f, true},
        {0.01f, 1, 4.9997f, 20.0f, 5.1997f, false}, {0.01f, 3, 14.9993f, 20.0f, 15.1993f, false},
    };
    for (const EqualTimeRow& r : rows) {
        SCOPED_TRACE(testing::Message() << "v=" << r.v << " i=" << r.i);
        const kcalc::FrameLine l = kcalc::FrameLineAt(r.v, r.i);
        // The expected numbers are rounded to four decimals, which alone can put them 5e-5 off;
        // the tolerance leaves a little more for float error.
        EXPECT_NEAR(l.d, r.start, 6e-5f);
        EXPECT_EQ(l.e > 20.0f, r.cut);
        const auto [place, time] = EqualTimeEnd(r.v, r.i);
        EXPECT_NEAR(place, r.endPlace, 6e-5f);
        EXPECT_NEAR(time, r.endTime, 6e-5f);
    }
}

TEST(EqualTimeLines, ExactlyTwentyIsNotCut) {
    // e rounds to exactly 20 as a float: the line ends at the corner (20, 20).
    const std::pair<float, int> corners[] = {{0.28f, 3}, {0.6f, 2}};
    // Both pairs work out to 20 on paper: 15 * 0.96 + 20 * 0.28 and 10 * 0.8 + 20 * 0.6.
    for (const auto& [v, i] : corners) {
        const kcalc::FrameLine l = kcalc::FrameLineAt(v, i);
        // Exact equality matters, because a result one float step higher would count as cut.
        EXPECT_EQ(l.e, 20.0f) << v;
        EXPECT_EQ(EqualTimeEnd(v, i), (std::pair<float, float>{20.0f, 20.0f}));
    }
}

TEST(EqualTimeLines, FirstCutFromTheStatedSpeeds) {
    // With v from the speed bar: t' = 15 is cut from 0.29, t' = 10 from 0.61,
    // t' = 5 from 0.89; t' = 0 never.
    const int firstCut[] = {0, 89, 61, 29};
    for (int i = 0; i <= 3; ++i) {
        for (int p = 1; p <= 99; ++p) {
            const float v = kcalc::SpeedFromPosition(p);
            const bool cut = kcalc::FrameLineAt(v, i).e > 20.0f;
            EXPECT_EQ(cut, i > 0 && p >= firstCut[i]) << "i=" << i << " p=" << p;
        }
    }
}

// Nothing is held to the range 0 to 20 here: i = -1 starts at -4.3301 and i = 3 ends at 22.9904.
// The arrays begin with i = -1, hence the index i + 1.
TEST(EqualPlaceLines, VersionOneDrawsUncut) {
    const float v = 0.5f;
    const float starts[] = {-4.3301f, 0.0f, 4.3301f, 8.6603f, 12.9904f};
    const float ends[] = {5.6699f, 10.0f, 14.3301f, 18.6603f, 22.9904f};
    for (int i = -1; i <= 3; ++i) {
        const kcalc::FrameLine l = kcalc::FrameLineAt(v, i);
        EXPECT_NEAR(l.d, starts[i + 1], 6e-5f);
        EXPECT_NEAR(l.e, ends[i + 1], 6e-5f);
    }
}

struct SegmentRow {
    float v;
    int i;
    horizontal::Segment expected;
};

// Each point is written time first, then place, the reverse of EqualTimeEnd. For v 0.5 and i -1
// the line would start at place -4.3301, so it is moved to place 0 at time 4.3301 / 0.5 = 8.6603.
// For v 0.2 that time is 24.4949, later than the end at 20, and the end place is negative; these
// values are expected as they are, not clipped.
TEST(EqualPlaceLines, HorizontalBuildMovesEndsOntoTheEdges) {
    const SegmentRow rows[] = {
        {0.5f, -1, {{8.6603f, 0}, {20, 5.6699f}}},
        {0.5f, 0, {{0, 0}, {20, 10}}},
        {0.5f, 1, {{0, 4.3301f}, {20, 14.3301f}}},
        {0.5f, 2, {{0, 8.6603f}, {20, 18.6603f}}},
        {0.5f, 3, {{0, 12.9904f}, {14.0192f, 20}}},
        {0.9f, -1, {{2.4216f, 0}, {20, 15.8205f}}},
        {0.9f, 0, {{0, 0}, {20, 18}}},
        {0.9f, 1, {{0, 2.1794f}, {19.8006f, 20}}},
        {0.9f, 2, {{0, 4.3589f}, {17.3790f, 20}}},
        {0.9f, 3, {{0, 6.5383f}, {14.9574f, 20}}},
        {0.2f, -1, {{24.4949f, 0}, {20, -0.8990f}}},
        {0.25f, -1, {{19.3649f, 0}, {20, 0.1588f}}},
        {0.28f, 3, {{0, 14.4f}, {20, 20}}},
        {0.6f, 2, {{0, 8}, {20, 20}}},
    };
    for (const SegmentRow& r : rows) {
        SCOPED_TRACE(testing::Message() << "v=" << r.v << " i=" << r.i);
        const horizontal::Segment s = horizontal::EqualPlaceLine(r.v, r.i, 20.0f);
        EXPECT_NEAR(s.from.time, r.expected.from.time, 6e-5f);
        EXPECT_NEAR(s.from.place, r.expected.from.place, 6e-5f);
        EXPECT_NEAR(s.to.time, r.expected.to.time, 6e-5f);
        EXPECT_NEAR(s.to.place, r.expected.to.place, 6e-5f);
    }
}

struct ReadoutRow {
    float v, x, t;
    const char* s;
    const char* sPrimed;
};

// Takes t before x, as the text shows them, while ReadoutRow and Lorentz have x before t.
std::string Readout(float t, float x, bool primed) {
    const char* tl = primed ? "(t\u00B4=" : "(t=";
    const char* xl = primed ? "; x\u00B4=" : "; x=";
    return tl + ReadoutText(t, ",") + xl + ReadoutText(x, ",") + ")";
}

// For v 0.6, x 3, t 5: t' = (5 - 1.8) / 0.8 = 4 and x' = (3 - 3) / 0.8 = 0. In the last row t' is
// about -160.46 but the text is -160,50: four significant digits, filled up to two decimals.
TEST(EventReadout, BothFramesWithComma) {
    const ReadoutRow rows[] = {
        {0.5f, 10, 10, "(t=10,00; x=10,00)", "(t\u00B4=5,77; x\u00B4=5,77)"},
        {0.5f, 5, 10, "(t=10,00; x=5,00)", "(t\u00B4=8,66; x\u00B4=0,00)"},
        {0.6f, 3, 5, "(t=5,00; x=3,00)", "(t\u00B4=4,00; x\u00B4=0,00)"},
        {0.99f, 21.46f, -1.39f, "(t=-1,39; x=21,46)", "(t\u00B4=-160,50; x\u00B4=161,90)"},
    };
    for (const ReadoutRow& r : rows) {
        SCOPED_TRACE(r.s);
        const kcalc::Primed p = kcalc::Lorentz(r.v, r.x, r.t);
        EXPECT_EQ(Readout(r.t, r.x, false), r.s);
        EXPECT_EQ(Readout(p.t, p.x, true), r.sPrimed);
    }
}

TEST(EventReadout, TinyNegativePrimedPlaceShowsWithoutSign) {
    const kcalc::Primed p = kcalc::Lorentz(0.6f, 3, 5);
    // The float 0.6f lies slightly above 0.6, so 3 - 0.6f * 5 falls just below zero. The two
    // bounds make sure the text check really gets a negative value and not a plain zero.
    EXPECT_LT(p.x, 0.0f);
    EXPECT_GT(p.x, -1e-6f);
    EXPECT_EQ(ReadoutText(p.x, ","), "0,00");
}

}  // namespace
