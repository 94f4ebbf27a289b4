/*
 * Builds the buttons' pictures from shared layers: the frame first, then Zweistein's world line,
 * then flashes or the lines of his own system. Later layers paint over earlier ones, so the order
 * of calls decides which colour stays visible. All positions go through the pen as place and time,
 * and the line colour stays at the last one set.
 */
#include "logic/drawing/ButtonDrawings.h"

#include "logic/physics/HorizontalFrameLines.h"
#include "logic/physics/KCalculus.h"

namespace drawing {

void DrawEinstein(EventPen& pen) {
    const float end = pen.TimeAxisEnd();
    pen.SetColor(clLime);
    pen.MoveToEvent(0.0f, 0.0f);
    pen.LineToEvent(0.0f, end);
}

void DrawZweistein(EventPen& pen, float v) {
    const float end = pen.TimeAxisEnd();
    const float place = kcalc::ScaledSpeed(v, end);
    pen.SetColor(clBlue);
    pen.MoveToEvent(0.0f, 0.0f);
    pen.LineToEvent(place, end);
}

void DrawFrame(EventPen& pen) {
    pen.Plot().DrawGrid(pen.Canvas());
    DrawEinstein(pen);
}

Construction DrawFlashes(EventPen& pen, float v, float k, float T) {
    Construction c;
    const float xR = kcalc::ReflectionPlace(T, v);
    const float tR = kcalc::ReflectionTime(T, xR);
    c.tZweistein = kcalc::ZweisteinReception(T, k);
    // An event exactly on the end of the axis counts as outside: with an end of 10, tR = 10 gives
    // NotReceived, and only tZweistein is filled in.
    if (tR >= pen.TimeAxisEnd()) {
        c.warning = Construction::Warning::NotReceived;
        return c;
    }

    pen.SetColor(clRed);
    pen.MoveToEvent(0.0f, T);
    pen.LineToEvent(xR, tR);

    c.xR = xR;
    c.tR = tR;
    c.TR = kcalc::EchoTime(T, k);
    // TR is already stored here, so with EchoNotReceived the caller still gets the echo's time
    // although its line is not drawn.
    if (c.TR >= pen.TimeAxisEnd()) {
        c.warning = Construction::Warning::EchoNotReceived;
        return c;
    }
    // Continues from (xR, tR), where the line out has left the pen.
    pen.LineToEvent(0.0f, c.TR);
    return c;
}

void DrawEqualTimeLines(EventPen& pen, float v) {
    for (int i = 0; i <= 3; ++i) {
        pen.SetColor(clAqua);
        const kcalc::FrameLine line = kcalc::FrameLineAt(v, i);
        pen.MoveToEvent(0.0f, line.d);
        // line.e is the time at place 20. At 23 the line would leave the top, so it is ended at
        // time 20 instead; at exactly 20 it runs to the corner.
        if (line.e > 20.0f)
            pen.LineToEvent(kcalc::CrossingOf20(line.D, v), 20.0f);
        else
            pen.LineToEvent(20.0f, line.e);
    }
}

void DrawEqualPlaceLinesUpwards(EventPen& pen, float v) {
    for (int i = -1; i <= 3; ++i) {
        pen.SetColor(clFuchsia);
        const kcalc::FrameLine line = kcalc::FrameLineAt(v, i);
        // The same numbers as for equal time with the axes exchanged: d is now the place at time 0
        // and e the place at time 20.
        pen.MoveToEvent(line.d, 0.0f);
        pen.LineToEvent(line.e, 20.0f);
    }
    // Drawn again because a fuchsia line may have covered the blue one.
    DrawZweistein(pen, v);
}

void DrawEqualPlaceLinesToTheRight(EventPen& pen, float v) {
    for (int i = -1; i <= 3; ++i) {
        const horizontal::Segment s = horizontal::EqualPlaceLine(v, i, pen.PlaceAxisEnd());
        pen.SetColor(clFuchsia);
        pen.MoveToEvent(s.from.place, s.from.time);
        pen.LineToEvent(s.to.place, s.to.time);
    }
    DrawZweistein(pen, v);
}

void DrawEqualPlaceLines(EventPen& pen, float v) {
    if (pen.Axis() == TimeAxis::Up)
        DrawEqualPlaceLinesUpwards(pen, v);
    else
        DrawEqualPlaceLinesToTheRight(pen, v);
}

void DrawKS(EventPen& pen) { DrawFrame(pen); }

void DrawW2(EventPen& pen, float v) {
    DrawFrame(pen);
    DrawZweistein(pen, v);
}

Construction DrawConstruction(EventPen& pen, float v, float k, float T) {
    DrawW2(pen, v);
    return DrawFlashes(pen, v, k, T);
}

void DrawGleichZeit(EventPen& pen, float v) {
    DrawW2(pen, v);
    DrawEqualTimeLines(pen, v);
}

void DrawGleichOrt(EventPen& pen, float v) {
    DrawW2(pen, v);
    DrawEqualPlaceLines(pen, v);
}

void DrawKS2(EventPen& pen, float v) {
    DrawW2(pen, v);
    DrawEqualTimeLines(pen, v);
    DrawEqualPlaceLines(pen, v);
}

}  // namespace drawing
