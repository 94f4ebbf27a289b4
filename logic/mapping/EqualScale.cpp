/*
 * Compares the pixels per unit of both axes and shrinks the denser one by smaller over larger: 600
 * by 400 pixels over 20 by 20 units give x = 2/3, y = 1.
 */
#include "logic/mapping/EqualScale.h"

#include <cmath>

AxisScale EqualScaleOf(const KsMapping& m) {
    if (m.FBreite <= 0 || m.FHoehe <= 0 || !(m.FxBereich > 0.0f) || !(m.FyBereich > 0.0f) ||
        !std::isfinite(m.FxBereich) || !std::isfinite(m.FyBereich))
        return {};
    // Pixels per unit of each axis, in the extended type.
    const Extended perX = Extended(m.FBreite) / m.FxBereich;
    const Extended perY = Extended(m.FHoehe) / m.FyBereich;
    if (IsNaN(perX) || IsNaN(perY) || perX == perY) return {};
    AxisScale s;
    if (perX < perY)
        s.y = static_cast<double>(perX / perY);
    else
        s.x = static_cast<double>(perY / perX);
    return s;
}
