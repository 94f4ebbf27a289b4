#pragma once
// The lines of equal S' place of the horizontal build, whose ends are moved
// onto the plot's edges: a start below place 0 slides to place 0, an end above
// the top of the place axis slides to that edge. Pure: no Qt.
namespace horizontal {

// A diagram point (time, place).
struct Point {
    float time;
    float place;
};

struct Segment {
    Point from;
    Point to;
};

// The line x' = 5i for speed v, with `placeEnd` the upper end of the place axis.
Segment EqualPlaceLine(float v, int i, float placeEnd);

}  // namespace horizontal
