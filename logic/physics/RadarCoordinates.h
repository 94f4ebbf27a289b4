#pragma once
// Radar coordinates of an event for both observers: the times at which a flash
// leaves an observer's world line, reaches the event and returns. Pure: no Qt.
//
// An observer at place 0 of his frame who sees the event at (x, t) sends the
// flash at t1 = t - |x| and gets the echo at t2 = t + |x|. Every sum, difference
// and product is formed in Extended and stored as float, as the window shows it.

namespace teaching {

// A point of space-time in S: place x, time t.
struct Event {
    float place;
    float time;
};

// When the flash leaves and when its echo comes back, by the observer's clock.
struct RadarTimes {
    float t1;
    float t2;
};
RadarTimes RadarTimesOf(float t, float x);

// t1 * t2 (the invariant t*t - x*x, the same for every observer).
float RadarProduct(RadarTimes r);

// The event on Zweistein's world line where his clock reads `tau`:
// (v * tau / g, tau / g) with g = sqrt(1 - v*v).
Event ZweisteinAt(float v, float tau);

// Both observers' radar for the event (x, t) seen from S, with Zweistein at
// speed v: his coordinates t', x' are those of the event readout.
struct Radar {
    Event event;
    RadarTimes einstein;                 // t1, t2 by Einstein's clock
    RadarTimes zweistein;                // t1', t2' by Zweistein's clock
    float product;                       // t1 * t2
    Event einsteinSent, einsteinBack;    // (0, t1), (0, t2)
    Event zweisteinSent, zweisteinBack;  // on his world line at t1', t2'
};
Radar RadarOf(float v, float x, float t);

}  // namespace teaching
