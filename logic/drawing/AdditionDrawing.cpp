/*
 * Computes the addition for the time span of the pen's diagram and draws it in layers, so the
 * result handed over for drawing must belong to the same diagram, v and T.
 */
#include "logic/drawing/AdditionDrawing.h"

#include "logic/drawing/ButtonDrawings.h"
#include "logic/drawing/LessonPen.h"
#include "logic/physics/KCalculus.h"

namespace drawing {

teaching::VelocityAddition AdditionOn(const EventPen& pen, float v, float k, float k2, float T,
                                      float u) {
    return teaching::VelocityAdditionOf(v, k, k2, T, u, pen.TimeAxisEnd());
}

void DrawAddition(EventPen& eventPen, const teaching::VelocityAddition& a, float v, float T) {
    const float end = eventPen.TimeAxisEnd();
    DrawW2(eventPen, v);
    // Made after DrawW2, so the colour it keeps and later restores is Zweistein's blue.
    LessonPen pen(eventPen);
    pen.DashedLine(kDreisteinColor, {0.0f, 0.0f}, {kcalc::ScaledSpeed(a.w, end), end});
    pen.ClippedLine(clRed, {0.0f, T}, a.relay);
    if (a.relayInside) {
        pen.ClippedLine(clRed, a.relay, a.receptionEvent);
        pen.Tick(clBlue, teaching::TickOnZweistein(v, a.relay, kAdditionTickHalf));
        if (a.receptionInside)
            pen.Tick(kDreisteinColor,
                     teaching::TickOnZweistein(a.w, a.receptionEvent, kAdditionTickHalf));
    }
    pen.Restore();
}

}  // namespace drawing
