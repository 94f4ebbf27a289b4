#pragma once
// Independent models for the tests of "Zwillingsparadoxon" and
// "Geschwindigkeitsaddition": the fields' texts and the lines drawn, written
// from the k-calculus rather than from the program's code.
#include <cmath>
#include <string>
#include <vector>

#include "tests/gui/TeachingModel.h"
#include "tests/pure/SingEditReference.h"

namespace lesson_model {

using LD = long double;
using model::Line;
using model::Point;

// What a number field shows: 4 decimals in 8 characters, from 1000 on the
// scientific form.
inline std::string FieldText(float x) {
    if (std::fabs(x) >= 1000.0f) return singedit_reference::ScientificText(x, 8);
    return singedit_reference::FixedText(x, 8, 4);
}

enum class Pen { Einstein, Zweistein, Dreistein, Light };
struct Drawn {
    Line line;
    Pen pen;
    bool tick = false;  // a mark across a world line
};

// Across the world line of velocity `vel` at `at`, 0.25 each side.
inline Line Tick(float vel, Point at) {
    const LD h = 0.25L, norm = std::sqrt(1.0L + LD(vel) * LD(vel));
    const LD dx = h / norm, dt = LD(vel) * h / norm;
    return {{float(at.place - dx), float(at.time + dt)},
            {float(at.place + dx), float(at.time - dt)}};
}

// The reflection event of Einstein's flash sent at T on the line x = v t.
inline Point Reflection(float T, float v) {
    const float x = float(LD(T) / (1.0L / LD(v) - 1.0L));
    return {x, float(LD(T) + LD(x))};
}

// The twin journey for v, k, T as the fields hold them, on a diagram ending at
// t = 20: the three fields and the lines after the grid.
struct Twins {
    float zweistein, einstein, ratio;
    bool back;  // the meeting lies inside the diagram
    std::vector<Drawn> lines;
};
inline Twins TwinsOf(float v, float k, float T) {
    Twins o;
    o.zweistein = float(2.0L * LD(k) * LD(T));
    o.einstein = float((LD(k) * LD(k) + 1.0L) * LD(T));
    o.ratio = float((LD(k) + 1.0L / LD(k)) / 2.0L);
    const Point R = Reflection(T, v);
    const float echo = float(LD(k) * LD(k) * LD(T));
    const bool turn = R.time < 20.0f;
    o.back = turn && o.einstein < 20.0f;
    o.lines.push_back({{{0, 0}, {0, 20}}, Pen::Einstein});
    if (turn) {
        o.lines.push_back({{{0, 0}, R}, Pen::Zweistein});
        o.lines.push_back({{{0, T}, R}, Pen::Light});
        if (echo < 20.0f) o.lines.push_back({{R, {0, echo}}, Pen::Light});
        if (o.back) o.lines.push_back({{R, {0, o.einstein}}, Pen::Zweistein});
        // His clock: n seconds of 2kT, kT of them on each leg, each leg at one speed.
        const LD half = LD(k) * LD(T);
        for (int n = 1; LD(n) <= 2 * half; ++n) {
            if (LD(n) <= half) {
                const LD f = LD(n) / half;
                o.lines.push_back({Tick(v, {float(LD(R.place) * f), float(LD(R.time) * f)}),
                                   Pen::Zweistein, true});
            } else if (o.back) {
                const LD f = (LD(n) - half) / half;
                const Point at{float(LD(R.place) - LD(R.place) * f),
                               float(LD(R.time) + (LD(o.einstein) - LD(R.time)) * f)};
                o.lines.push_back({Tick(-v, at), Pen::Zweistein, true});
            }
        }
    }
    for (int n = 1; n < 20 && float(n) <= o.einstein; ++n)
        o.lines.push_back({{{-0.25f, float(n)}, {0.25f, float(n)}}, Pen::Einstein, true});
    return o;
}

// Dreistein at u relative to Zweistein (v, k, T as the main window's fields
// hold them): the three fields and the lines after the grid.
struct Addition {
    float w, k3, reception;
    bool received;  // Dreistein receives the flash inside the diagram
    std::vector<Drawn> lines;
};
inline Addition AdditionOf(float v, float k, float T, float u) {
    Addition o;
    o.w = float((LD(v) + LD(u)) / (1.0L + LD(v) * LD(u)));
    const LD k3 = LD(k) * std::sqrt((1.0L + LD(u)) / (1.0L - LD(u)));
    o.k3 = float(k3);
    o.reception = float(k3 * LD(T));
    // Einstein's radar of Dreistein: flash at T, echo at k3*k3*T.
    const Point D{float((k3 * k3 - 1.0L) * LD(T) / 2.0L), float((k3 * k3 + 1.0L) * LD(T) / 2.0L)};
    const Point R = Reflection(T, v);
    o.received = R.time < 20.0f && D.time < 20.0f;
    o.lines.push_back({{{0, 0}, {0, 20}}, Pen::Einstein});
    o.lines.push_back({{{0, 0}, {float(LD(v) * 20.0L), 20}}, Pen::Zweistein});
    o.lines.push_back({{{0, 0}, {float(LD(o.w) * 20.0L), 20}}, Pen::Dreistein});
    if (R.time < 20.0f) {
        o.lines.push_back({{{0, T}, R}, Pen::Light});
        if (o.received) o.lines.push_back({{R, D}, Pen::Light});
        o.lines.push_back({Tick(v, R), Pen::Zweistein, true});
        if (o.received) o.lines.push_back({Tick(o.w, D), Pen::Dreistein, true});
    }
    return o;
}

}  // namespace lesson_model
