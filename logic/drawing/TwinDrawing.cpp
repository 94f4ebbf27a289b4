/*
 * Computes the twins' journey up to the end of the pen's time axis and draws it over the diagram's
 * frame: journey and light lines first, then clock ticks, then the optional flashes.
 */
#include "logic/drawing/TwinDrawing.h"

#include "logic/drawing/ButtonDrawings.h"
#include "logic/drawing/LessonPen.h"

namespace drawing {

teaching::TwinJourney TwinJourneyOn(const EventPen& pen, float v, float k, float T) {
    // T moves to the front here; T, v and k are all floats, so a wrong order would still compile.
    return teaching::TwinJourneyOf(T, v, k, pen.TimeAxisEnd());
}

void DrawTwins(EventPen& eventPen, const teaching::TwinJourney& j, float T, bool zweisteinFlashes) {
    DrawFrame(eventPen);
    LessonPen pen(eventPen);
    pen.ClippedLine(clBlue, {0.0f, 0.0f}, j.turn);
    pen.ClippedLine(clRed, {0.0f, T}, j.turn);
    // Without turnInside the return lines are skipped, and j.echo and j.back are not read.
    if (j.turnInside) {
        pen.ClippedLine(clRed, j.turn, {0.0f, j.echo});
        pen.ClippedLine(clBlue, j.turn, j.back);
    }
    for (const teaching::ClockTick& t : j.zweisteinTicks)
        pen.Tick(clBlue, teaching::TickOnZweistein(t.velocity, t.at, kTwinTickHalf));
    for (const teaching::ClockTick& t : j.einsteinTicks)
        pen.Tick(clLime, teaching::TickOnEinstein(t.at.time, kTwinTickHalf));
    if (zweisteinFlashes)
        for (const teaching::Segment& f : j.zweisteinFlashes)
            pen.ClippedLine(kZweisteinFlashColor, f.from, f.to);
    pen.Restore();
}

}  // namespace drawing
