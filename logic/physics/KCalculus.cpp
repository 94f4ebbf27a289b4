/*
 * Evaluates the k-calculus and Lorentz formulas as functions without shared state. Some results
 * feed the next call: the place from ReflectionPlace goes into ReflectionTime, and the unrounded D
 * from FrameLineAt suits CrossingOf20.
 */
#include "logic/physics/KCalculus.h"

namespace kcalc {

float SpeedFromPosition(int position) {
    return static_cast<float>(Extended(position) / Extended(100));
}
float DopplerFromPosition(int position) {
    return static_cast<float>(Extended(position) / Extended(100));
}
float IntervalFromPosition(int position) {
    return static_cast<float>(Extended(position) / Extended(10));
}

float DopplerFromSpeed(float v) {
    // Needs v between -1 and 1, as v = 1 makes the divisor zero. For v = 0.6, q = 1.6 / 0.4 = 4
    // and k = 2.
    const Extended q = (Extended(1) + v) / (Extended(1) - v);
    return static_cast<float>(Sqrt(q));
}

float SpeedFromDoppler(float k) {
    const Extended kk = Extended(k) * k;
    return static_cast<float>((kk - Extended(1)) / (kk + Extended(1)));
}

float ScaledSpeed(float v, float bound) { return static_cast<float>(Extended(v) * bound); }

float ReflectionPlace(float T, float v) {
    // For T = 4 and v = 0.6 the divisor is 2/3, giving place 6; ReflectionTime then gives 10.
    return static_cast<float>(Extended(T) / ((Extended(1) / v) - Extended(1)));
}

float ReflectionTime(float T, float xR) { return static_cast<float>(Extended(T) + xR); }

float ZweisteinReception(float T, float k) { return static_cast<float>(Extended(T) * k); }

float EchoTime(float T, float k) { return static_cast<float>((Extended(k) * k) * T); }

FrameLine FrameLineAt(float v, int i) {
    // For v = 0.6 and i = 1, D = 0.8 * 5 = 4 and e = 4 + 12 = 16.
    const Extended D = Sqrt(Extended(1) - Extended(v) * v) * Extended(5 * i);
    return {D, static_cast<float>(D), static_cast<float>(D + Extended(20) * v)};
}

float CrossingOf20(Extended D, float v) { return static_cast<float>((Extended(20) - D) / v); }

float CrossingOfPlaceZero(float v, int i) {
    return static_cast<float>(Sqrt(Extended(1) - Extended(v) * v) * Extended(-5 * i) / v);
}

Primed Lorentz(float v, float x, float t) {
    const Extended g = Sqrt(Extended(1) - Extended(v) * v);
    const float xp = static_cast<float>((Extended(x) - Extended(v) * t) / g);
    const float tp = static_cast<float>((Extended(t) - Extended(v) * x) / g);
    // Time comes first here, the reverse of the parameter order, because Primed declares t before
    // x.
    return {tp, xp};
}

}  // namespace kcalc
