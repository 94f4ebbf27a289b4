#pragma once
// "Blitzfolge": after the light-signal construction, the further flashes of the
// train (by the construction's rules: the path out only if Zweistein receives
// it inside the diagram, the echo only if Einstein does) and a tick at every
// reception on the receiving world line, the first flash's too.
#include "logic/drawing/EventPen.h"

namespace drawing {

// Half the length of a reception tick, in world units (about 5 pixels).
inline constexpr float kFlashTickHalf = 0.25f;

void DrawFlashTrain(EventPen& pen, float v, float k, float T);

}  // namespace drawing
