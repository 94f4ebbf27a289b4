/*
 * Converts a radar measurement's five events to pixels and draws the light paths and ticks made
 * from them. RadarPictureOf does the geometry without touching a canvas; DrawRadarPicture only
 * reads its result. The two share an array order: entries 0 and 1 are Einstein's, 2 and 3
 * Zweistein's, so half the index picks the colour. Reordering one side alone would swap the
 * observers.
 */
#include "logic/drawing/RadarDrawing.h"

#include <cmath>

namespace drawing {

namespace {

// Half the length of a tick across a world line, in pixels.
constexpr double kTickHalf = 5.0;

struct Mapper {
    const KsMapping& m;
    int height;
    TimeAxis axis;

    PixelPoint Of(teaching::Event e) const {
        // Place and time trade axes here, so callers pass the same events for either time axis.
        const bool up = axis == TimeAxis::Up;
        const float wx = up ? e.place : e.time;
        const float wy = up ? e.time : e.place;
        const int row =
            height - (RoundHalfEven(Extended(m.FHoehe) * m.NormY(wy)) + KsMapping::FRandY);
        return {m.PixelX(m.NormX(wx)), row};
    }

    // Perpendicular on the screen to the world line through the origin and `along`.
    PixelLine TickAcross(PixelPoint at, teaching::Event along) const {
        const PixelPoint o = Of({0.0f, 0.0f}), a = Of(along);
        // Turning the screen direction (dx, dy) by 90 degrees gives (-dy, dx), scaled here to 5
        // pixels. A line straight up has dx 0 and a negative dy, so the offset is (5, 0) and the
        // tick lies level.
        const int dx = a.x - o.x, dy = a.y - o.y;
        const double len = std::hypot(double(dx), double(dy));
        const double nx = -dy / len * kTickHalf, ny = dx / len * kTickHalf;
        const int offX = int(std::lround(nx)), offY = int(std::lround(ny));
        return {{at.x - offX, at.y - offY}, {at.x + offX, at.y + offY}};
    }
};

}  // namespace

RadarPicture RadarPictureOf(const KsMapping& m, int height, TimeAxis axis, float v,
                            const teaching::Radar& r) {
    const Mapper px{m, height, axis};
    RadarPicture pic;
    // Rows grow downwards, so the value 1 can have the smaller row; min and max below put the
    // edges in order.
    const int x0 = m.PixelX(0.0f), y0 = m.PixelY(0.0f, height);
    const int x1 = m.PixelX(1.0f), y1 = m.PixelY(1.0f, height);
    pic.plot = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};

    const PixelPoint event = px.Of(r.event);
    const PixelPoint eSent = px.Of(r.einsteinSent), eBack = px.Of(r.einsteinBack);
    const PixelPoint zSent = px.Of(r.zweisteinSent), zBack = px.Of(r.zweisteinBack);
    pic.paths = {PixelLine{eSent, event}, PixelLine{event, eBack}, PixelLine{zSent, event},
                 PixelLine{event, zBack}};
    const teaching::Event einsteinLine{0.0f, 1.0f};
    const teaching::Event zweisteinLine = teaching::ZweisteinAt(v, 1.0f);
    pic.ticks = {px.TickAcross(eSent, einsteinLine), px.TickAcross(eBack, einsteinLine),
                 px.TickAcross(zSent, zweisteinLine), px.TickAcross(zBack, zweisteinLine)};
    return pic;
}

void DrawRadarPicture(ClippingCanvas& c, const RadarPicture& pic) {
    const TColor colors[2] = {kRadarEinsteinColor, kRadarZweisteinColor};
    c.ClipTo(pic.plot);
    for (int who = 0; who < 2; ++who) {
        c.SetPen({colors[who], 1, psDash, pmCopy});
        for (int i = 2 * who; i < 2 * who + 2; ++i) {
            c.MoveTo(pic.paths[i].from.x, pic.paths[i].from.y);
            c.LineTo(pic.paths[i].to.x, pic.paths[i].to.y);
        }
    }
    // A tick is drawn whole where its world-line event lies in the plot area.
    c.Unclip();
    for (int i = 0; i < 4; ++i) {
        const PixelLine& t = pic.ticks[i];
        // Both ends are equally far from the event, so the tick's midpoint is the event's own
        // pixel.
        if (!pic.plot.Contains(t.Centre())) continue;
        c.SetPen({colors[i / 2], 1, psSolid, pmCopy});
        c.MoveTo(t.from.x, t.from.y);
        c.LineTo(t.to.x, t.to.y);
    }
}

}  // namespace drawing
