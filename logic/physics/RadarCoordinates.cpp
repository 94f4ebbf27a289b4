/*
 * Finds when each observer must send a flash to reach one event and when the echo returns. RadarOf
 * moves the event into Zweistein's frame with kcalc::Lorentz, applies the same radar rule there,
 * then maps his clock times back into S through ZweisteinAt.
 */
#include "logic/physics/RadarCoordinates.h"

#include <cmath>

#include "logic/numeric/Extended.h"
#include "logic/physics/KCalculus.h"

namespace teaching {

RadarTimes RadarTimesOf(float t, float x) {
    const Extended distance = Fabs(Extended(x));
    return {static_cast<float>(Extended(t) - distance), static_cast<float>(Extended(t) + distance)};
}

float RadarProduct(RadarTimes r) { return static_cast<float>(Extended(r.t1) * r.t2); }

Event ZweisteinAt(float v, float tau) {
    // Needs v between -1 and 1 so that g stays above zero. For v = 0.6 and tau = 8, g = 0.8 and
    // the event is (6, 10).
    const Extended g = Sqrt(Extended(1) - Extended(v) * v);
    return {static_cast<float>(Extended(v) * tau / g), static_cast<float>(Extended(tau) / g)};
}

Radar RadarOf(float v, float x, float t) {
    Radar r;
    r.event = {x, t};
    r.einstein = RadarTimesOf(t, x);
    const kcalc::Primed p = kcalc::Lorentz(v, x, t);
    r.zweistein = RadarTimesOf(p.t, p.x);
    r.product = RadarProduct(r.einstein);
    r.einsteinSent = {0.0f, r.einstein.t1};
    r.einsteinBack = {0.0f, r.einstein.t2};
    r.zweisteinSent = ZweisteinAt(v, r.zweistein.t1);
    r.zweisteinBack = ZweisteinAt(v, r.zweistein.t2);
    return r;
}

}  // namespace teaching
