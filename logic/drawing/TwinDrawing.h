#pragma once
// "Zwillingsparadoxon", the button "Reise zeichnen": after the grid and
// Einstein's world line, Zweistein's journey out to the reflection event R
// and back, Einstein's flash and Zweistein's answer from R, a tick every second
// of each twin's clock and, when asked for, Zweistein's own flashes to
// Einstein; every line up to the diagram's edge where it leaves it.
#include "logic/drawing/EventPen.h"
#include "logic/physics/TwinJourney.h"

namespace drawing {

// Half the length of a clock tick, in world units (about 5 pixels).
inline constexpr float kTwinTickHalf = 0.25f;
// The colour of Zweistein's own flashes to Einstein.
inline constexpr TColor kZweisteinFlashColor = RGBColor(255, 128, 0);

// The journey for T, v and k on the pen's diagram.
teaching::TwinJourney TwinJourneyOn(const EventPen& pen, float v, float k, float T);
// Draws the grid, Einstein's world line and journey `j` (sent at T).
void DrawTwins(EventPen& pen, const teaching::TwinJourney& j, float T, bool zweisteinFlashes);

}  // namespace drawing
