#include "logic/physics/TwinJourney.h"

#include "logic/numeric/Extended.h"
#include "logic/physics/KCalculus.h"

namespace teaching {

TwinJourney TwinJourneyOf(float T, float v, float k, float end) {
    TwinJourney j;
    const Extended kT = Extended(k) * T;
    j.zweisteinAge = static_cast<float>(Extended(2) * kT);
    j.einsteinAge = static_cast<float>((Extended(k) * k + Extended(1)) * T);
    j.ratio = static_cast<float>((Extended(k) + Extended(1) / k) / Extended(2));
    j.turn.place = kcalc::ReflectionPlace(T, v);
    j.turn.time = kcalc::ReflectionTime(T, j.turn.place);
    j.echo = kcalc::EchoTime(T, k);
    j.back = {0.0f, j.einsteinAge};
    j.turnInside = j.turn.time <= end;
    j.echoInside = j.turnInside && j.echo <= end;
    j.backInside = j.turnInside && j.back.time <= end;

    // Zweistein's clock reads n at the fraction n / kT of the way out, and
    // (n - kT) / kT of the way back: each leg is flown at one speed. Its
    // events come later with every n, so the first beyond the diagram ends it.
    if (kT > Extended(0)) {
        const Extended x = j.turn.place, t = j.turn.time;
        for (int n = 1; n <= kMaxClockTicks && Extended(n) <= Extended(2) * kT; ++n) {
            ClockTick tick{n, {}, v};
            if (Extended(n) <= kT) {
                const Extended f = Extended(n) / kT;
                tick.at = {static_cast<float>(x * f), static_cast<float>(t * f)};
            } else {
                const Extended f = (Extended(n) - kT) / kT;
                tick.at = {static_cast<float>(x - x * f),
                           static_cast<float>(t + (Extended(j.back.time) - t) * f)};
                tick.velocity = -v;
            }
            if (tick.at.time > end) break;
            j.zweisteinTicks.push_back(tick);
            j.zweisteinFlashes.push_back(
                {tick.at, {0.0f, static_cast<float>(Extended(tick.at.time) + tick.at.place)}});
        }
    }
    for (int n = 1; n <= kMaxClockTicks && static_cast<float>(n) <= end &&
                    static_cast<float>(n) <= j.einsteinAge;
         ++n)
        j.einsteinTicks.push_back({n, {0.0f, static_cast<float>(n)}, 0.0f});
    return j;
}

}  // namespace teaching
