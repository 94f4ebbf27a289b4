#pragma once
// Velocity addition by the k-calculus: Dreistein moves at u relative to
// Zweistein, who moves at v relative to Einstein. Einstein's flash sent at T
// reaches Zweistein at kT on his clock; sent on at once, it reaches Dreistein
// at k * k2 * T on Dreistein's clock, k2 = sqrt((1 + u) / (1 - u)) the
// Doppler factor of u. So Dreistein
// is Einstein's observer of Doppler factor k3 = k * k2, and his speed in S is
// w = (v + u) / (1 + v*u). Pure: no Qt.
#include "logic/physics/RadarCoordinates.h"

namespace teaching {

struct VelocityAddition {
    float w;      // (v + u) / (1 + v*u)
    float k3;     // k * k2
    Event relay;  // where Zweistein receives and sends it on (the construction's R)
    // Where Dreistein receives it, in S: Einstein's radar of Dreistein with the
    // echo at k3*k3*T, i.e. ((k3*k3 - 1) * T / 2, (k3*k3 + 1) * T / 2).
    Event receptionEvent;
    // Inside the diagram means t <= end: an event on the edge is inside.
    bool relayInside;      // Zweistein receives it inside the diagram
    bool receptionInside;  // Dreistein does
};

// For v, k and T as the window's fields hold them, u and k2 as Dreistein's
// fields hold them, and `end` the upper end of the time axis. Every product is
// formed in Extended; results rounded to float. Dreistein's clock when the
// flash arrives is k3 * T with k3 as its field holds it
// (kcalc::ZweisteinReception, as the construction computes kT).
VelocityAddition VelocityAdditionOf(float v, float k, float k2, float T, float u, float end);

}  // namespace teaching
