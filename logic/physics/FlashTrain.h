#pragma once
// A train of light flashes: Einstein sends at T, 2T, 3T, ... while the emission
// lies inside the diagram; each flash is computed as the single light-signal
// construction computes its one, so the receptions come every kT by
// Zweistein's clock and every k*k*T by Einstein's. Pure: no Qt.
#include <vector>

#include "logic/physics/RadarCoordinates.h"

namespace teaching {

struct Flash {
    int n;          // the n-th flash, sent at n*T
    float sent;     // n*T, Einstein's time of emission
    float xR, tR;   // the reflection event on Zweistein's world line
    float TR;       // (k*k) * sent, Einstein's time of the echo
    bool received;  // tR < end: Zweistein receives it inside the diagram
    bool echoed;    // also TR < end: Einstein receives the echo inside it
};

// Every flash sent at n*T < end (n = 1, 2, ...), for T, v and k as the number
// fields hold them and `end` the upper end of the time axis; none for T <= 0 and
// at most kMaxFlashes (the fields keep T >= 1, so at most 19 fit).
inline constexpr int kMaxFlashes = 1000;
std::vector<Flash> FlashTrainOf(float T, float v, float k, float end);

// Short marks across the world lines, `half` long on each side (world units).
struct Segment {
    Event from;
    Event to;
};
// Across Einstein's world line (place 0) at `time`.
Segment TickOnEinstein(float time, float half);
// Across Zweistein's world line x = v*t at the event `at` on it.
Segment TickOnZweistein(float v, Event at, float half);

}  // namespace teaching
