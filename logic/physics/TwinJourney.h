#pragma once
// The twin paradox by the k-calculus: Zweistein flies out at v until Einstein's
// flash sent at T reaches him (at kT on his clock, the reflection event R of
// the light-signal construction), turns there and flies back at -v, meeting
// Einstein again at (k*k + 1) * T. Zweistein ages 2kT, Einstein (k*k + 1) * T.
// Pure: no Qt.
#include <vector>

#include "logic/physics/FlashTrain.h"
#include "logic/physics/RadarCoordinates.h"

namespace teaching {

// A tick of a traveller's clock: the event where it reads a whole second, and
// the velocity of the leg it lies on (for the direction of the mark).
struct ClockTick {
    int second;
    Event at;
    float velocity;
};

struct TwinJourney {
    float zweisteinAge;  // 2kT
    float einsteinAge;   // (k*k + 1) * T: Einstein's time of the meeting
    float ratio;         // (k + 1/k) / 2 = einsteinAge / zweisteinAge
    Event turn;          // R, as the construction computes it
    float echo;          // k*k*T: Einstein receives Zweistein's answer from R
    Event back;          // (0, einsteinAge): the meeting
    // Inside the diagram means t <= end: an event on the edge is inside.
    bool turnInside;  // R lies inside the diagram
    bool echoInside;  // the answer reaches Einstein inside it
    bool backInside;  // the meeting lies inside it
    // Zweistein's clock every second of his time, up to the meeting, where it
    // lies inside the diagram; Einstein's every second up to the meeting,
    // inside the diagram.
    std::vector<ClockTick> zweisteinTicks;
    std::vector<ClockTick> einsteinTicks;
    // Zweistein's own flashes, one at each of his ticks, to Einstein: from the
    // tick's event at (x, t) to (0, t + x), where Einstein receives it (the
    // part beyond the diagram is the drawing's to cut).
    std::vector<Segment> zweisteinFlashes;
};

// For T, v and k as the number fields hold them and `end` the upper end of
// the time axis. Every number is formed in Extended from these floats and
// rounded to float where it is kept.
TwinJourney TwinJourneyOf(float T, float v, float k, float end);

// At most this many ticks on each clock (the fields keep T <= 10 and k <= 5,
// so no journey comes near it).
inline constexpr int kMaxClockTicks = 1000;

}  // namespace teaching
