#pragma once
// One length per unit on both axes: the window's diagram has more pixels per
// second than per light second (its label strip takes width), so light runs
// steeper than 45°. Drawn on paper, the axis with more pixels per unit is
// shrunk to the other's; the other stays as it is.
#include "logic/mapping/KsMapping.h"

struct AxisScale {
    double x = 1.0;  // factor of the horizontal axis
    double y = 1.0;  // factor of the vertical axis
};

// The factors (each at most 1) that give both axes of `m` the smaller of their
// pixels per unit; {1, 1} where the plot has no size or no range.
AxisScale EqualScaleOf(const KsMapping& m);
