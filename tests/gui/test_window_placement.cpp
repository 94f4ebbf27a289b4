// Windows kept inside the screen's available area.
#include <gtest/gtest.h>

#include "platform/WindowPlacement.h"

namespace {

// One case: the wanted frame, put into the area, must come out as exactly the fitted one, position
// and size alike.
struct FitRow {
    const char* name;
    QRect wanted;
    QRect area;
    // If false, the size must survive even when too big: 818 x 620 in 800 x 600 goes to (0, 0) and
    // overhangs right and bottom.
    bool resizable;
    QRect fitted;
};

class FitFrameTable : public ::testing::TestWithParam<FitRow> {};

TEST_P(FitFrameTable, Fits) {
    const FitRow& r = GetParam();
    EXPECT_EQ(FitFrame(r.wanted, r.area, r.resizable), r.fitted);
}

const QRect kArea(0, 0, 800, 600);
// Spans y from 24 to 768, so a fit that assumed a top edge of 0 fails here.
const QRect kPanelArea(0, 24, 1366, 744);  // a panel along the top

// Braces give x, y, width, height. A frame from 600 to 1000 passes 800 by 200, so x becomes 400.
const FitRow kFitRows[] = {
    {"inside_unchanged", {100, 50, 400, 300}, kArea, true, {100, 50, 400, 300}},
    {"exactly_the_area", {0, 0, 800, 600}, kArea, true, {0, 0, 800, 600}},
    {"above_the_top_moved_down", {100, -30, 400, 300}, kArea, false, {100, 0, 400, 300}},
    {"past_the_right_moved_left", {600, 100, 400, 300}, kArea, false, {400, 100, 400, 300}},
    {"centred_too_tall_resizable", {-9, -10, 818, 620}, kArea, true, {0, 0, 800, 600}},
    {"centred_too_tall_fixed", {-9, -10, 818, 620}, kArea, false, {0, 0, 818, 620}},
    {"too_wide_only", {-40, 100, 880, 300}, kArea, true, {0, 100, 800, 300}},
    {"below_a_panel", {300, 0, 826, 620}, kPanelArea, true, {300, 24, 826, 620}},
    {"taller_than_below_the_panel", {270, 0, 826, 800}, kPanelArea, true, {270, 24, 826, 744}},
    {"area_not_at_the_origin",
     {1900, 1000, 300, 200},
     QRect(1920, 0, 1280, 1024),
     false,
     {1920, 824, 300, 200}},
};

// The names become part of the test names, so they must be unique, using only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Frames, FitFrameTable, ::testing::ValuesIn(kFitRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
