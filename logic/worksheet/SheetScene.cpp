/*
 * Turns the values of a worksheet into lines, labels and marks in diagram coordinates, place
 * across and time upwards, in the square from 0 to kSheetEnd. SceneOf picks the parts for each
 * kind; its lines pass through ClippedToDiagram and its event marks through a bounds check, so
 * what leaves the square is cut or dropped. The answers of a construction are added just for a
 * solution. For the S′ sheet Ks2Crossings selects the events to read off, and SceneOf marks the
 * same ones.
 */
#include "logic/worksheet/SheetScene.h"

#include <algorithm>

#include "logic/numeric/Extended.h"
#include "logic/physics/KCalculus.h"
#include "logic/physics/TwinJourney.h"
#include "logic/physics/VelocityAddition.h"

namespace worksheet {

namespace {

using teaching::Event;

// Zweistein's lines t' = 5i and x' = 5j are drawn for |i|, |j| up to this:
// at the smallest speed of the bar it covers the whole diagram.
constexpr int kFrameLines = 12;
// Far beyond the diagram on both sides: the frame lines are cut from this.
constexpr float kFar = 200.0f;

// Needs |v| below 1, otherwise it divides by zero or takes the root of a negative number.
// Converting v before the multiplication keeps 1 - v² in the wider type, which matters near 1
// where the difference is small.
Extended GammaOf(float v) { return Extended(1) / Sqrt(Extended(1) - Extended(v) * v); }

// A segment entirely outside the square adds nothing, so callers need not test their events first.
void Add(Scene& s, Event from, Event to, Ink ink) {
    if (const auto line = ClippedToDiagram({from, to, ink})) s.lines.push_back(*line);
}

// A world line from the origin to the top edge, with its name at its end.
void WorldLine(Scene& s, float v, Ink ink, const char* name) {
    const Event end{kcalc::ScaledSpeed(v, kSheetEnd), kSheetEnd};
    Add(s, {0.0f, 0.0f}, end, ink);
    // The name sits at the uncut end point, so it is left out when that point is beyond the right
    // edge.
    if (end.place <= kSheetEnd) s.labels.push_back({end, name, ink});
}

void Einstein(Scene& s) {
    Add(s, {0.0f, 0.0f}, {0.0f, kSheetEnd}, Ink::Einstein);
    s.labels.push_back({{0.0f, kSheetEnd}, "Einstein", Ink::Einstein});
}

void MarkInside(Scene& s, Event at, const std::string& name) {
    // Bounds count as inside here, so the marks at place 0, such as T and the echo on Einstein's
    // line, are kept.
    if (at.place >= 0 && at.place <= kSheetEnd && at.time >= 0 && at.time <= kSheetEnd)
        s.marks.push_back({at, name});
}

// A point on `line`, `inside` units from its end `fromEnd` (or its middle on a
// shorter line): where a frame line's value is written.
Event Inward(const SceneLine& line, bool fromStart, float inside) {
    const Event a = fromStart ? line.from : line.to, b = fromStart ? line.to : line.from;
    const Extended dx = Extended(b.place) - a.place, dt = Extended(b.time) - a.time;
    const Extended length = Sqrt(dx * dx + dt * dt);
    // A line cut down to a single corner point has no direction, and the division below would
    // fail.
    if (length <= Extended(0)) return a;
    // The offset becomes a fraction of the length: 1.6 on a line of length 20 gives 0.08, while on
    // a line of length 2 the 0.8 is held at 0.5, the middle.
    const Extended f = std::min(Extended(inside) / length, Extended(0.5));
    return {static_cast<float>(a.place + dx * f), static_cast<float>(a.time + dt * f)};
}

std::string Primed(const char* what, int value) {
    return std::string(what) +
           "\u2032 = " + (value < 0 ? "\u2212" + std::to_string(-value) : std::to_string(value));
}

}  // namespace

// Returns the part of the segment inside the square from 0 to `end`, keeping its direction and
// ink, or none. Callers rely on the direction when they place labels near one end.
std::optional<SceneLine> ClippedToDiagram(const SceneLine& line, float end) {
    // Liang and Barsky: the parameter range of the segment inside each edge.
    const Extended x0 = line.from.place, t0 = line.from.time;
    const Extended dx = Extended(line.to.place) - x0, dt = Extended(line.to.time) - t0;
    Extended lo = 0, hi = 1;
    // Narrows [lo, hi] by one edge and reports whether anything is left. A negative p means the
    // segment is entering and raises lo; a positive p means it is leaving and lowers hi. With p =
    // 0 it runs parallel to the edge and q alone decides.
    const auto edge = [&](Extended p, Extended q) {
        // Inside where p * s <= q.
        if (p == Extended(0)) return q >= Extended(0);
        const Extended r = q / p;
        if (p < Extended(0))
            lo = std::max(lo, r);
        else
            hi = std::min(hi, r);
        return lo <= hi;
    };
    // Left, right, lower and upper edge in turn. From (-10, 5) to (10, 5) with end 20, the left
    // edge gives 10 / 20 and raises lo to 0.5, the right edge gives 1.5 and leaves hi at 1, so the
    // result runs from (0, 5) to (10, 5).
    if (!edge(-dx, x0) || !edge(dx, Extended(end) - x0) || !edge(-dt, t0) ||
        !edge(dt, Extended(end) - t0))
        return std::nullopt;
    const auto at = [&](Extended s) {
        // The ends that need no cut keep their exact values.
        if (s == Extended(0)) return line.from;
        if (s == Extended(1)) return line.to;
        return Event{static_cast<float>(x0 + dx * s), static_cast<float>(t0 + dt * s)};
    };
    return SceneLine{at(lo), at(hi), line.ink};
}

// Transforms the grid points of S′ back to S and picks three that lie inside the diagram, or none
// if there are not enough. For v = 0.6 (γ = 1.25) A is t′ = 5, x′ = 0 at place 3.75 and time 6.25,
// B is 5, 5 at 10 and 10, and C is 10, -5 at 1.25 and 8.75.
std::optional<std::vector<Crossing>> Ks2Crossings(float v) {
    const Extended g = GammaOf(v);
    std::vector<Crossing> inside;
    for (int i = 1; i <= kFrameLines; ++i)
        for (int j = -kFrameLines; j <= kFrameLines; ++j) {
            const Extended tp = Extended(5 * i), xp = Extended(5 * j);
            const Event e{static_cast<float>(g * (xp + Extended(v) * tp)),
                          static_cast<float>(g * (tp + Extended(v) * xp))};
            // As the S' construction counts: a value on a bound is outside.
            if (e.place > 0 && e.place < kSheetEnd && e.time > 0 && e.time < kSheetEnd)
                inside.push_back({' ', 5 * i, 5 * j, e});
        }
    // Takes the first match in the order of the loops, so the smallest t′ wins and then the
    // smallest x′. It returns pointers into `inside`, which must not grow from here on.
    const auto first = [&](auto pick, const Crossing* besides) -> const Crossing* {
        for (const Crossing& c : inside)
            if (pick(c) && &c != besides) return &c;
        return nullptr;
    };
    const Crossing* a = first([](const Crossing& c) { return c.xPrimed == 0; }, nullptr);
    const Crossing* b = first([](const Crossing& c) { return c.xPrimed > 0; }, nullptr);
    const Crossing* c = first([](const Crossing& c) { return c.xPrimed < 0; }, nullptr);
    // At higher speeds no crossing with negative x′ may be inside; a second one with positive x′
    // then serves, and passing b keeps it from being chosen twice.
    if (!c) c = first([](const Crossing& c) { return c.xPrimed > 0; }, b);
    if (!a || !b || !c) return std::nullopt;
    return std::vector<Crossing>{{'A', a->tPrimed, a->xPrimed, a->inS},
                                 {'B', b->tPrimed, b->xPrimed, b->inS},
                                 {'C', c->tPrimed, c->xPrimed, c->inS}};
}

// Does not check that the construction fits: lines are cut and marks dropped without notice, so
// SheetRefusal has to be asked beforehand.
Scene SceneOf(Kind kind, const SheetValues& values, bool solution) {
    Scene s;
    const float v = values.v, k = values.k, T = values.T;
    const Event sent{0.0f, T};
    switch (kind) {
        case Kind::Zeichne: {
            Einstein(s);
            WorldLine(s, v, Ink::Zweistein, "Zweistein");
            // Without `solution` the light paths stay off the sheet, because drawing them is the
            // student's task.
            if (solution) {
                const float xR = kcalc::ReflectionPlace(T, v);
                const Event r{xR, kcalc::ReflectionTime(T, xR)};
                const Event echo{0.0f, kcalc::EchoTime(T, k)};
                Add(s, sent, r, Ink::Light);
                Add(s, r, echo, Ink::Light);
                MarkInside(s, r, "R: kT");
                MarkInside(s, echo, "k\u00B2T");
            }
            break;
        }
        case Kind::Zwillinge: {
            Einstein(s);
            // Zweistein's line is missing from the question sheet as well, unlike in the other
            // constructions, since his journey is what has to be drawn.
            if (solution) {
                const teaching::TwinJourney j = teaching::TwinJourneyOf(T, v, k, kSheetEnd);
                Add(s, {0.0f, 0.0f}, j.turn, Ink::Zweistein);
                Add(s, sent, j.turn, Ink::Light);
                Add(s, j.turn, j.back, Ink::Zweistein);
                MarkInside(s, j.turn, "Umkehr: kT");
                MarkInside(s, j.back, "Treffen");
                // Zweistein's name halfway out.
                const Event half{static_cast<float>(Extended(j.turn.place) / 2),
                                 static_cast<float>(Extended(j.turn.time) / 2)};
                s.labels.push_back({half, "Zweistein", Ink::Zweistein});
            }
            break;
        }
        case Kind::Addition: {
            Einstein(s);
            WorldLine(s, v, Ink::Zweistein, "Zweistein");
            if (solution) {
                const teaching::VelocityAddition a =
                    teaching::VelocityAdditionOf(v, k, values.k2, T, values.u, kSheetEnd);
                // Dreistein's line uses the combined speed w in Einstein's system, not u, which is
                // relative to Zweistein.
                WorldLine(s, a.w, Ink::Dreistein, "Dreistein");
                Add(s, sent, a.relay, Ink::Light);
                Add(s, a.relay, a.receptionEvent, Ink::Light);
                MarkInside(s, a.relay, "kT");
                MarkInside(s, a.receptionEvent, "k\u2083T");
            }
            break;
        }
        case Kind::KS2: {
            const Extended g = GammaOf(v);
            // Negative i is needed too: lines with negative t′ or x′ also cross the square, while
            // those that miss it are removed by the clipping. For v = 0.6 the line t′ = 5 has d =
            // 5 / 1.25 = 4 and meets Einstein's axis at t = 4.
            for (int i = -kFrameLines; i <= kFrameLines; ++i) {
                // t' = 5i: t = v x + 5i / g; x' = 5i: x = v t + 5i / g.
                const Extended d = Extended(5 * i) / g;
                const float lo = -kFar, hi = kFar;
                // Serves both families of lines, because x′ = 5i is the mirror image of t′ = 5i
                // with place and time exchanged.
                const auto time = [&](float x) { return static_cast<float>(Extended(v) * x + d); };
                const Ink same = Ink::SameTime;
                if (const auto line = ClippedToDiagram({{lo, time(lo)}, {hi, time(hi)}, same})) {
                    s.lines.push_back(*line);
                    s.labels.push_back(
                        {Inward(*line, true, 1.6f), Primed("t", 5 * i), Ink::SameTime});
                }
                // x′ = 0 is Zweistein's own world line, so it gets his ink, though its label keeps
                // the ink of the family.
                const Ink place = i == 0 ? Ink::Zweistein : Ink::SamePlace;
                if (const auto line = ClippedToDiagram({{time(lo), lo}, {time(hi), hi}, place})) {
                    s.lines.push_back(*line);
                    // `false` measures from the upper end, while the time labels sit near the left
                    // end, which keeps the two sets of values apart.
                    s.labels.push_back(
                        {Inward(*line, false, 1.6f), Primed("x", 5 * i), Ink::SamePlace});
                }
            }
            Add(s, {0.0f, 0.0f}, {0.0f, kSheetEnd}, Ink::Einstein);
            // The same selection as in SheetRefusal; without three crossings the grid is still
            // drawn but carries no marks.
            if (const auto crossings = Ks2Crossings(v))
                for (const Crossing& c : *crossings)
                    s.marks.push_back({c.inS, std::string(1, c.name)});
            break;
        }
    }
    // Einstein's flash, given on every lesson's and construction's sheet.
    if (kind != Kind::KS2) MarkInside(s, sent, "T");
    return s;
}

}  // namespace worksheet
