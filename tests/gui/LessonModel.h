#pragma once
// Independent models for the tests of "Zwillingsparadoxon" and
// "Geschwindigkeitsaddition": the fields' texts and the lines drawn, written
// from the k-calculus rather than from the program's code.
#include <algorithm>
#include <cmath>
#include <optional>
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

enum class Pen { Einstein, Zweistein, Dreistein, Light, Flash };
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

// What the field holds after showing x: its text read back.
inline float Shown(float x) { return std::stof(FieldText(x)); }

// The part of a line below the top edge t = 20 (these lessons' lines never
// cross another edge): an end beyond it moved along the line onto it.
inline std::optional<Line> BelowTop(Line l) {
    if (l.from.time > 20.0f && l.to.time > 20.0f) return std::nullopt;
    auto onTop = [](Point in, Point out) {
        const LD f = (20.0L - LD(in.time)) / (LD(out.time) - LD(in.time));
        return Point{float(LD(in.place) + (LD(out.place) - LD(in.place)) * f), 20.0f};
    };
    if (l.to.time > 20.0f) l.to = onTop(l.from, l.to);
    if (l.from.time > 20.0f) l.from = onTop(l.to, l.from);
    return l;
}

// The reflection event of Einstein's flash sent at T on the line x = v t.
inline Point Reflection(float T, float v) {
    const float x = float(LD(T) / (1.0L / LD(v) - 1.0L));
    return {x, float(LD(T) + LD(x))};
}

// The twin journey for v, k, T as the fields hold them, on a diagram ending at
// t = 20 (inside up to and with t = 20): the three fields and the lines after
// the grid, with Zweistein's own flashes when `flashes`.
struct Twins {
    float zweistein, einstein, ratio;
    Point turn;
    bool turned, back;  // the turn and the meeting lie inside the diagram
    std::vector<Drawn> lines;
};
inline Twins TwinsOf(float v, float k, float T, bool flashes = false) {
    Twins o;
    o.zweistein = float(2.0L * LD(k) * LD(T));
    o.einstein = float((LD(k) * LD(k) + 1.0L) * LD(T));
    o.ratio = float((LD(k) + 1.0L / LD(k)) / 2.0L);
    const Point R = Reflection(T, v);
    o.turn = R;
    const float echo = float(LD(k) * LD(k) * LD(T));
    o.turned = R.time <= 20.0f;
    o.back = o.turned && o.einstein <= 20.0f;
    auto add = [&](Line l, Pen p) {
        if (const auto in = BelowTop(l)) o.lines.push_back({*in, p});
    };
    o.lines.push_back({{{0, 0}, {0, 20}}, Pen::Einstein});
    add({{0, 0}, R}, Pen::Zweistein);
    add({{0, T}, R}, Pen::Light);
    if (o.turned) {
        add({R, {0, echo}}, Pen::Light);
        add({R, {0, o.einstein}}, Pen::Zweistein);
    }
    // His clock: n seconds of 2kT, kT of them on each leg, each leg at one
    // speed, where the tick lies inside; his flash from each to Einstein.
    std::vector<Line> sent;
    const LD half = LD(k) * LD(T);
    for (int n = 1; LD(n) <= 2 * half; ++n) {
        Point at;
        float vel = v;
        if (LD(n) <= half) {
            const LD f = LD(n) / half;
            at = {float(LD(R.place) * f), float(LD(R.time) * f)};
        } else {
            const LD f = (LD(n) - half) / half;
            at = {float(LD(R.place) - LD(R.place) * f),
                  float(LD(R.time) + (LD(o.einstein) - LD(R.time)) * f)};
            vel = -v;
        }
        if (at.time > 20.0f) break;
        o.lines.push_back({Tick(vel, at), Pen::Zweistein, true});
        sent.push_back({at, {0.0f, float(LD(at.time) + LD(at.place))}});
    }
    for (int n = 1; n <= 20 && float(n) <= o.einstein; ++n)
        o.lines.push_back({{{-0.25f, float(n)}, {0.25f, float(n)}}, Pen::Einstein, true});
    if (flashes)
        for (const Line& l : sent)
            if (const auto in = BelowTop(l)) o.lines.push_back({*in, Pen::Flash});
    return o;
}

// Dreistein at u relative to Zweistein (v, k, T as the main window's fields
// hold them): the four fields, k2 written from u as k from v, k3 and the
// reception from the fields' values; and the lines after the grid, Dreistein's
// world line in dashes 0.5 long with gaps of 0.25.
struct Addition {
    float w, k2, k3, reception;
    bool relayed, received;  // Zweistein, Dreistein receive inside the diagram
    std::vector<Drawn> lines;
};
inline Addition AdditionOf(float v, float k, float T, float u) {
    Addition o;
    o.w = float((LD(v) + LD(u)) / (1.0L + LD(v) * LD(u)));
    o.k2 = float(std::sqrt((1.0L + LD(u)) / (1.0L - LD(u))));
    const LD k3 = LD(k) * LD(Shown(o.k2));
    o.k3 = float(k3);
    o.reception = float(LD(T) * LD(Shown(o.k3)));
    // Einstein's radar of Dreistein: flash at T, echo at k3*k3*T.
    const Point D{float((k3 * k3 - 1.0L) * LD(T) / 2.0L), float((k3 * k3 + 1.0L) * LD(T) / 2.0L)};
    const Point R = Reflection(T, v);
    o.relayed = R.time <= 20.0f;
    o.received = o.relayed && D.time <= 20.0f;
    o.lines.push_back({{{0, 0}, {0, 20}}, Pen::Einstein});
    o.lines.push_back({{{0, 0}, {float(LD(v) * 20.0L), 20}}, Pen::Zweistein});
    const Point top{float(LD(o.w) * 20.0L), 20};
    const LD length = std::hypot(LD(top.place), LD(top.time));
    for (LD a = 0; a < length; a += 0.75L) {
        const LD b = std::min(a + 0.5L, length);
        auto at = [&](LD s) {
            return s == 0        ? Point{0, 0}
                   : s == length ? top
                                 : Point{float(LD(top.place) * (s / length)),
                                         float(LD(top.time) * (s / length))};
        };
        o.lines.push_back({{at(a), at(b)}, Pen::Dreistein});
    }
    if (const auto in = BelowTop({{0, T}, R})) o.lines.push_back({*in, Pen::Light});
    if (o.relayed) {
        if (const auto in = BelowTop({R, D})) o.lines.push_back({*in, Pen::Light});
        o.lines.push_back({Tick(v, R), Pen::Zweistein, true});
        if (o.received) o.lines.push_back({Tick(o.w, D), Pen::Dreistein, true});
    }
    return o;
}

}  // namespace lesson_model
