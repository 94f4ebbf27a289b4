#include "logic/physics/DiagramClip.h"

#include <algorithm>

#include "logic/numeric/Extended.h"

namespace teaching {

namespace {

// The point at the fraction f of the way from s.from to s.to.
Event PointAt(Segment s, Extended f) {
    const Extended dp = Extended(s.to.place) - s.from.place;
    const Extended dt = Extended(s.to.time) - s.from.time;
    return {static_cast<float>(s.from.place + dp * f), static_cast<float>(s.from.time + dt * f)};
}

// A cut: the fraction of the way, and which edge it lies on.
struct Cut {
    Extended f;
    int edge;  // -1: none (an end of s), 0..3: place 0, place end, time 0, time end
};

}  // namespace

std::optional<Segment> ClipToDiagram(Segment s, DiagramArea area) {
    // Liang and Barsky: each edge narrows the fractions [enter, leave] of the
    // way from s.from to s.to that lie on its inner side.
    const Extended dp = Extended(s.to.place) - s.from.place;
    const Extended dt = Extended(s.to.time) - s.from.time;
    const Extended d[4] = {-dp, dp, -dt, dt};
    const Extended room[4] = {Extended(s.from.place), Extended(area.placeEnd) - s.from.place,
                              Extended(s.from.time), Extended(area.timeEnd) - s.from.time};
    Cut enter{Extended(0), -1}, leave{Extended(1), -1};
    for (int i = 0; i < 4; ++i) {
        if (d[i] == Extended(0)) {
            if (room[i] < Extended(0)) return std::nullopt;  // parallel, outside
            continue;
        }
        const Extended f = room[i] / d[i];
        if (d[i] < Extended(0)) {
            if (f > enter.f) enter = {f, i};
        } else if (f < leave.f) {
            leave = {f, i};
        }
    }
    if (enter.f > leave.f) return std::nullopt;

    const float bound[4] = {0.0f, area.placeEnd, 0.0f, area.timeEnd};
    auto at = [&](const Cut& c, Event end) {
        if (c.edge < 0) return end;
        Event e = PointAt(s, c.f);
        (c.edge < 2 ? e.place : e.time) = bound[c.edge];
        return e;
    };
    return Segment{at(enter, s.from), at(leave, s.to)};
}

std::vector<Segment> DashesOf(Segment s, float dash, float gap) {
    std::vector<Segment> dashes;
    const Extended dp = Extended(s.to.place) - s.from.place;
    const Extended dt = Extended(s.to.time) - s.from.time;
    const Extended length = Sqrt(dp * dp + dt * dt);
    if (length == Extended(0) || dash <= 0.0f || gap < 0.0f) return dashes;
    const Extended period = Extended(dash) + gap;
    // At most one dash per period of the way; the last one cut at s.to.
    for (Extended start = 0; start < length; start += period) {
        const Extended stop = std::min(start + dash, length);
        dashes.push_back({start == Extended(0) ? s.from : PointAt(s, start / length),
                          stop == length ? s.to : PointAt(s, stop / length)});
    }
    return dashes;
}

}  // namespace teaching
