#pragma once
// Whether a worksheet's construction stays inside its diagram. A sheet whose
// construction leaves it cannot be solved and is not written. Pure.
#include <optional>
#include <string>

#include "logic/worksheet/SheetScene.h"

namespace worksheet {

// The German message why a sheet of `kind` with `values` is refused, or none.
// The construction ("zeichne") and the S' sheet keep the window's rule: a
// value on the diagram's bound lies outside. In the lessons ("zwillinge",
// "addition") an event at exactly t = 20 s is inside.
std::optional<std::string> SheetRefusal(Kind kind, const SheetValues& values);

// The v bar's position of group B for group A's position `vPosition`: the
// nearest of +10, -10, +5, -5, +20, -20 hundredths on the bar (1 to 99) for
// which `fits` holds, or none.
template <class Fits>
std::optional<int> GroupBPosition(int vPosition, Fits fits) {
    for (const int step : {10, -10, 5, -5, 20, -20}) {
        const int p = vPosition + step;
        if (p >= 1 && p <= 99 && fits(p)) return p;
    }
    return std::nullopt;
}

}  // namespace worksheet
