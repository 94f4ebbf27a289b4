#pragma once
// The k-calculus formulas of the diagram window. Pure: no Qt, no widgets.
//
// Inputs are the floats read from the number fields; every intermediate is
// formed in Extended (64-bit significand) and every result is rounded to
// float once, where the window stores it. The order of the operations is part
// of the result and is kept exactly as written here.
#include "logic/numeric/Extended.h"

namespace kcalc {

// Scroll bar positions to model values.
float SpeedFromPosition(int position);     // v = position / 100
float DopplerFromPosition(int position);   // k = position / 100
float IntervalFromPosition(int position);  // T = position / 10

// The relativistic Doppler factor and its inverse.
float DopplerFromSpeed(float v);  // k = sqrt((1 + v) / (1 - v))
float SpeedFromDoppler(float k);  // v = (k*k - 1) / (k*k + 1)

// Light-signal construction: flash sent at T, reflected at (xR, tR).
float ScaledSpeed(float v, float bound);     // v * bound: end of Zweistein's world line
float ReflectionPlace(float T, float v);     // xR = T / ((1 / v) - 1)
float ReflectionTime(float T, float xR);     // tR = T + xR
float ZweisteinReception(float T, float k);  // tZ = T * k
float EchoTime(float T, float k);            // TR = (k * k) * T

// Lines of Zweistein's frame: D = sqrt(1 - v*v) * 5i, kept unrounded for
// the derived values, d and e its rounded forms.
struct FrameLine {
    Extended D;
    float d;  // D as float: where the line meets the axis it starts on
    float e;  // D + 20v as float: where it meets the far edge (20) of the plot
};
FrameLine FrameLineAt(float v, int i);
// Where the line of offset D crosses the value 20 on its other axis: (20 - D) / v.
float CrossingOf20(Extended D, float v);
// Where the line x' = 5i crosses place 0: sqrt(1 - v*v) * (-5i) / v.
float CrossingOfPlaceZero(float v, int i);

// S' coordinates of the event (x, t) for speed v (Lorentz transformation, c = 1).
struct Primed {
    float t;
    float x;
};
Primed Lorentz(float v, float x, float t);

}  // namespace kcalc
