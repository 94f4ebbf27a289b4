#pragma once
// Independent models for the teaching views' tests: the pointer's event, both
// observers' radar times and a train of flashes, each written from the rules
// rather than from the program's code.
#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "tests/pure/ReadoutReference.h"

namespace model {

using LD = long double;

// The readout number text, by the tests' shared reference of the rule.
inline std::string Text(float value, const std::string& sep) {
    return readout_reference::Reference(value, sep);
}

// The diagram of the main window: 476 x 476 pixels, both axes 0.00001 to 20.
inline constexpr int kSize = 476;
inline const float kLow = 0.00001f;
inline const float kRange = float(std::fabs(LD(20.0f) - kLow));

// The world values of a pixel column and row (horizontal, vertical axis).
inline float WorldOfColumn(int c) {
    const float f = float(LD(c - 50) / 396);
    return float(LD(f) * kRange + kLow);
}
inline float WorldOfRow(int r) {
    const float f = float(LD(kSize - r - 30) / 416);
    return float(LD(f) * kRange + kLow);
}
inline bool InPlot(int c, int r) { return c >= 50 && c <= 446 && r >= 30 && r <= 446; }

struct RadarTexts {
    std::string einstein, zweistein, product;
};

// The tool window's three lines for the event (x, t) at speed v.
inline RadarTexts Radar(float v, float x, float t, const std::string& sep) {
    const LD g = std::sqrt(1.0L - LD(v) * LD(v));
    const float xp = float((LD(x) - LD(v) * LD(t)) / g);
    const float tp = float((LD(t) - LD(v) * LD(x)) / g);
    const float t1 = float(LD(t) - std::fabs(LD(x))), t2 = float(LD(t) + std::fabs(LD(x)));
    const float t1p = float(LD(tp) - std::fabs(LD(xp))), t2p = float(LD(tp) + std::fabs(LD(xp)));
    const float product = float(LD(t1) * LD(t2));
    return {"Einstein: t\u2081=" + Text(t1, sep) + "; t\u2082=" + Text(t2, sep),
            "Zweistein: t\u2081\u00B4=" + Text(t1p, sep) + "; t\u2082\u00B4=" + Text(t2p, sep),
            "t\u2081\u00B7t\u2082 = t\u2081\u00B4\u00B7t\u2082\u00B4 = " + Text(product, sep)};
}

// A point (place, time) of S.
struct Point {
    float place, time;
};
struct Line {
    Point from, to;
};

// The four world-line events of the radar of (x, t): Einstein's emission and
// reception, Zweistein's (at his clock's t' -+ |x'|, placed by the inverse
// Lorentz transformation of (0, tau)).
struct RadarEvents {
    Point eSent, eBack, zSent, zBack;
};
inline RadarEvents RadarEventsOf(float v, float x, float t) {
    const LD g = std::sqrt(1.0L - LD(v) * LD(v));
    const float xp = float((LD(x) - LD(v) * LD(t)) / g);
    const float tp = float((LD(t) - LD(v) * LD(x)) / g);
    auto on = [&](float tau) { return Point{float(LD(v) * LD(tau) / g), float(LD(tau) / g)}; };
    return {{0.0f, float(LD(t) - std::fabs(LD(x)))},
            {0.0f, float(LD(t) + std::fabs(LD(x)))},
            on(float(LD(tp) - std::fabs(LD(xp)))),
            on(float(LD(tp) + std::fabs(LD(xp))))};
}

// The lines "Zeichne" draws after the world lines with "Blitzfolge" on, for T,
// v and k as the fields hold them: the single construction's (outgoing path
// if Zweistein receives the flash before t = 20, the echo if Einstein does),
// then those of the flashes sent at 2T, 3T, ... while n*T < 20, then a tick at
// every reception, across Zweistein's line and across Einstein's.
struct Drawn {
    Line line;
    enum Kind { Light, ZweisteinTick, EinsteinTick } kind;
};
inline std::vector<Drawn> FlashTrain(float T, float v, float k) {
    struct F {
        float xR, tR, TR;
        bool in, back;
        float sent;
    };
    std::vector<F> flashes;
    for (int n = 1; float(LD(n) * LD(T)) < 20.0f; ++n) {
        F f;
        f.sent = float(LD(n) * LD(T));
        f.xR = float(LD(f.sent) / (1.0L / LD(v) - 1.0L));
        f.tR = float(LD(f.sent) + LD(f.xR));
        f.TR = float(LD(k) * LD(k) * LD(f.sent));
        f.in = f.tR < 20.0f;
        f.back = f.in && f.TR < 20.0f;
        flashes.push_back(f);
    }
    std::vector<Drawn> out;
    for (const F& f : flashes) {
        if (!f.in) continue;
        out.push_back({{{0.0f, f.sent}, {f.xR, f.tR}}, Drawn::Light});
        if (f.back) out.push_back({{{f.xR, f.tR}, {0.0f, f.TR}}, Drawn::Light});
    }
    const LD h = 0.25L, norm = std::sqrt(1.0L + LD(v) * LD(v));
    for (const F& f : flashes) {
        if (f.in) {
            const LD dx = h / norm, dt = LD(v) * h / norm;
            out.push_back(
                {{{float(f.xR - dx), float(f.tR + dt)}, {float(f.xR + dx), float(f.tR - dt)}},
                 Drawn::ZweisteinTick});
        }
        if (f.back) out.push_back({{{-0.25f, f.TR}, {0.25f, f.TR}}, Drawn::EinsteinTick});
    }
    return out;
}

}  // namespace model
