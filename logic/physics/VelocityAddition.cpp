/*
 * Follows one flash from Einstein by way of Zweistein to Dreistein, and combines the two speeds
 * and Doppler factors.
 */
#include "logic/physics/VelocityAddition.h"

#include "logic/numeric/Extended.h"
#include "logic/physics/KCalculus.h"

namespace teaching {

VelocityAddition VelocityAdditionOf(float v, float k, float k2, float T, float u, float end) {
    VelocityAddition a;
    a.w = static_cast<float>((Extended(v) + u) / (Extended(1) + Extended(v) * u));
    const Extended k3 = Extended(k) * k2;
    a.k3 = static_cast<float>(k3);
    a.relay.place = kcalc::ReflectionPlace(T, v);
    a.relay.time = kcalc::ReflectionTime(T, a.relay.place);
    // Squares the unrounded k3, not the stored float. With k = k2 = 2 and T = 1, kk = 16 and the
    // event is (7.5, 8.5).
    const Extended kk = k3 * k3;
    a.receptionEvent = {static_cast<float>((kk - Extended(1)) * T / Extended(2)),
                        static_cast<float>((kk + Extended(1)) * T / Extended(2))};
    a.relayInside = a.relay.time <= end;
    // Without a relay inside the diagram, no reception counts as inside.
    a.receptionInside = a.relayInside && a.receptionEvent.time <= end;
    return a;
}

}  // namespace teaching
