#pragma once
// Pixels, lines and rectangles of pixels, and a canvas that can cut off what it
// draws at a rectangle (the overlay over the diagram, the browser's canvas).
#include <cstdint>

#include "logic/drawing/DiagramCanvas.h"

struct PixelPoint {
    int x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};
struct PixelLine {
    PixelPoint from, to;
    // The middle pixel, halves rounded towards zero.
    PixelPoint Centre() const {
        return {int((std::int64_t(from.x) + to.x) / 2), int((std::int64_t(from.y) + to.y) / 2)};
    }
    bool operator==(const PixelLine&) const = default;
};
// A rectangle of pixels, its edges included.
struct PixelRect {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Contains(PixelPoint p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    bool operator==(const PixelRect&) const = default;
};

class ClippingCanvas : public DiagramCanvas {
  public:
    virtual void ClipTo(const PixelRect& rect) = 0;
    virtual void Unclip() = 0;
};
