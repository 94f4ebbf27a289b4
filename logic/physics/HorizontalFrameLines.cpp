#include "logic/physics/HorizontalFrameLines.h"

#include "logic/physics/KCalculus.h"

namespace horizontal {

Segment EqualPlaceLine(float v, int i, float placeEnd) {
    const kcalc::FrameLine line = kcalc::FrameLineAt(v, i);
    Segment s{};
    // The end: time 20 at place e, or where the line reaches the top of the place axis.
    if (line.e > placeEnd)
        s.to = {kcalc::CrossingOf20(line.D, v), 20.0f};
    else
        s.to = {20.0f, line.e};
    // The start: time 0 at place d, or where the line crosses place 0.
    if (line.d < 0.0f)
        s.from = {kcalc::CrossingOfPlaceZero(v, i), 0.0f};
    else
        s.from = {0.0f, line.d};
    return s;
}

}  // namespace horizontal
