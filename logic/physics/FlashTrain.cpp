/*
 * Builds a train of flashes by running each emission time through the kcalc reflection and echo
 * formulas, and places short marks across the two world lines.
 */
#include "logic/physics/FlashTrain.h"

#include <cmath>

#include "logic/numeric/Extended.h"
#include "logic/physics/KCalculus.h"

namespace teaching {

std::vector<Flash> FlashTrainOf(float T, float v, float k, float end) {
    std::vector<Flash> train;
    // The negated test also turns away a NaN T.
    if (!(T > 0.0f)) return train;
    for (int n = 1; n <= kMaxFlashes; ++n) {
        Flash f;
        f.n = n;
        f.sent = static_cast<float>(Extended(n) * T);
        // An emission exactly at the end is left out: with T = 5 and end = 20 the train stops
        // after n = 3.
        if (!(f.sent < end)) break;
        f.xR = kcalc::ReflectionPlace(f.sent, v);
        f.tR = kcalc::ReflectionTime(f.sent, f.xR);
        f.TR = kcalc::EchoTime(f.sent, k);
        f.received = f.tR < end;
        f.echoed = f.received && f.TR < end;
        train.push_back(f);
    }
    return train;
}

Segment TickOnEinstein(float time, float half) { return {{-half, time}, {half, time}}; }

Segment TickOnZweistein(float v, Event at, float half) {
    // Across the line of direction (v, 1): along (1, -v) / sqrt(1 + v*v).
    const Extended norm = Sqrt(Extended(1) + Extended(v) * v);
    const Extended dx = Extended(half) / norm;
    // For v = 0.75 and half = 1.25, norm is 1.25, so dx = 1 and dt = 0.75.
    const Extended dt = Extended(v) * half / norm;
    return {{static_cast<float>(at.place - dx), static_cast<float>(at.time + dt)},
            {static_cast<float>(at.place + dx), static_cast<float>(at.time - dt)}};
}

}  // namespace teaching
