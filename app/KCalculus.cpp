/*
 * Computes the numbers behind the diagram in units where light has speed 1: scroll positions to
 * values, speed to Doppler factor and back, signal times and the Lorentz transformation. The
 * functions share no state. They calculate in long double and round float results once, at the
 * end.
 */
#include "app/KCalculus.h"

#include <cmath>

namespace kcalc {

using LD = long double;

float SpeedFromPosition(int position) { return static_cast<float>(LD(position) / 100.0L); }
float DopplerFromPosition(int position) { return static_cast<float>(LD(position) / 100.0L); }
float IntervalFromPosition(int position) { return static_cast<float>(LD(position) / 10.0L); }

// Needs -1 < v < 1; v = 0.6 gives sqrt(1.6 / 0.4) = 2, and SpeedFromDoppler(2) = 3 / 5 leads back.
float DopplerFromSpeed(float v) {
    const LD q = (1.0L + v) / (1.0L - v);
    return static_cast<float>(std::sqrt(q));
}

float SpeedFromDoppler(float k) {
    const LD kk = LD(k) * k;
    return static_cast<float>((kk - 1.0L) / (kk + 1.0L));
}

float ScaledSpeed(float v, float bound) { return static_cast<float>(LD(v) * bound); }

// With T = 2 and v = 0.6 the place is 3, ReflectionTime gives 5, and EchoTime with k = 2 gives 8 =
// 5 + 3.
float ReflectionPlace(float T, float v) {
    return static_cast<float>(LD(T) / ((1.0L / v) - 1.0L));
}

float ReflectionTime(float T, float xR) { return static_cast<float>(LD(T) + xR); }

float ZweisteinReception(float T, float k) { return static_cast<float>(LD(T) * k); }

float EchoTime(float T, float k) { return static_cast<float>((LD(k) * k) * T); }

FrameLine FrameLineAt(float v, int i) {
    const LD D = std::sqrt(1.0L - LD(v) * v) * LD(5 * i);
    // D is also returned unrounded, the precision CrossingOf20 takes.
    return {D, static_cast<float>(D), static_cast<float>(D + 20.0L * v)};
}

float CrossingOf20(long double D, float v) { return static_cast<float>((20.0L - D) / v); }

float CrossingOfPlaceZero(float v, int i) {
    return static_cast<float>(std::sqrt(1.0L - LD(v) * v) * LD(-5 * i) / v);
}

// For v = 0.6, x = 3, t = 5 the root is 0.8, so x' = 0 and t' = 4.
Primed Lorentz(float v, float x, float t) {
    const LD g = std::sqrt(1.0L - LD(v) * v);
    const float xp = static_cast<float>((LD(x) - LD(v) * t) / g);
    const float tp = static_cast<float>((LD(t) - LD(v) * x) / g);
    return {tp, xp};
}

}  // namespace kcalc
