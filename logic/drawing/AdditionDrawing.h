#pragma once
// "Geschwindigkeitsaddition", the button "Dreistein zeichnen": after the grid,
// the world lines of Einstein, Zweistein (at v) and, dashed, Dreistein (at w)
// to the end of the time axis; Einstein's flash sent at T, relayed by
// Zweistein at once and received by Dreistein, each line up to the diagram's
// edge where it leaves it, with a tick at each reception inside it.
#include "logic/drawing/EventPen.h"
#include "logic/physics/VelocityAddition.h"

namespace drawing {

// Dreistein's colour, and half the length of a reception tick in world units
// (about 5 pixels).
inline constexpr TColor kDreisteinColor = RGBColor(128, 0, 128);
inline constexpr float kAdditionTickHalf = 0.25f;

// The numbers for v, k, T and Dreistein's u and k2 on the pen's diagram.
teaching::VelocityAddition AdditionOn(const EventPen& pen, float v, float k, float k2, float T,
                                      float u);
// Draws the grid, the three world lines and the flash of `a` (Zweistein at v,
// the flash sent at T).
void DrawAddition(EventPen& pen, const teaching::VelocityAddition& a, float v, float T);

}  // namespace drawing
