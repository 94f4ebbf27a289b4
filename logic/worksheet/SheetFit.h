#pragma once
// Whether a worksheet's construction stays inside its diagram, and its text
// above the footnote of its page. A sheet whose construction leaves it cannot
// be solved, one whose text runs into the footnote cannot be read: neither is
// written. Pure.
#include <optional>
#include <string>
#include <vector>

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

// The least room after a line of the questions, in the line's own height:
// a sheet that needs less is refused.
inline constexpr double kLeastLineGap = 0.25;

// The room after each of a page's lines, in each line's own height, so that
// its text ends above the footnote. `heights` are the lines' heights as they
// are wrapped, `top` where the first begins, `footnoteTop` the footnote's
// top and `spacing` the fixed room after each line, all in one unit. A page
// whose last line ends above the footnote with the room `wanted` keeps it
// (the room after the last line may reach the footnote's line). Otherwise
// the room shrinks to the largest with which every line and the room after
// it, the last one's too, end above the footnote; none where that is less
// than kLeastLineGap, or where the lines would begin below the footnote's top.
std::optional<double> FittedLineGap(const std::vector<double>& heights, double top,
                                    double footnoteTop, double wanted, double spacing);

// The German message why a sheet whose text does not fit is not written.
std::string TextTooLongRefusal();

}  // namespace worksheet
