/*
 * Adds the later flashes to a drawing that already holds the first, with the ticks in a second
 * pass so that no flash line covers them.
 */
#include "logic/drawing/FlashTrainDrawing.h"

#include <vector>

#include "logic/drawing/LessonPen.h"
#include "logic/physics/FlashTrain.h"

namespace drawing {

void DrawFlashTrain(EventPen& eventPen, float v, float k, float T) {
    const std::vector<teaching::Flash> train =
        teaching::FlashTrainOf(T, v, k, eventPen.TimeAxisEnd());
    LessonPen pen(eventPen);
    // The first flash is the construction's own.
    for (const teaching::Flash& f : train) {
        if (f.n == 1 || !f.received) continue;
        pen.Line(clRed, {0.0f, f.sent}, {f.xR, f.tR});
        // Starts at the reflection event where the line before it ended, so nothing may move the
        // pen in between.
        if (f.echoed) pen.To({0.0f, f.TR});
    }
    for (const teaching::Flash& f : train) {
        if (f.received)
            pen.Tick(clBlue, teaching::TickOnZweistein(v, {f.xR, f.tR}, kFlashTickHalf));
        if (f.echoed) pen.Tick(clLime, teaching::TickOnEinstein(f.TR, kFlashTickHalf));
    }
    pen.Restore();
}

}  // namespace drawing
