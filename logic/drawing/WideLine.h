#pragma once
// The device pixels of a line the desktop's QPainter draws with a pen wider
// than one device pixel and without antialiasing: a diagram painted at a
// device pixel ratio above 1 strokes its one-pixel pen that many device pixels
// wide. The line from a to b (device coordinates) is covered by a rectangle
// `width` times its length across (half a width longer at each end with square
// caps); its corners go to the 1/64 pixel grid below them, and each row of the
// device gets the pixels whose middles lie between its two edges. A dashed line
// is cut into such rectangles, each dash and gap its length in widths. The
// arithmetic is the painter's own, in doubles and 16.16 fixed point, so that
// the same pixels come out wherever this runs.
#include <functional>

#include "logic/drawing/ClippingCanvas.h"

namespace overlay {

struct DevicePoint {
    double x = 0, y = 0;
};

// Called for each run of device pixels: len pixels from (x, y) to the right.
using Spans = std::function<void(int x, int len, int y)>;

// The rectangle over a to b, `width` relative to the line's length, its spans
// inside `clip` (device pixels, both edges inside).
void WideLine(DevicePoint a, DevicePoint b, double width, bool squareCap, const PixelRect& clip,
              const Spans& spans);

// The line as a dashed pen of `width` device pixels draws it: dashes `on`
// widths long, gaps `off` widths, from the line's first point; solid when on is 0.
void DashedWideLine(DevicePoint a, DevicePoint b, double width, int on, int off,
                    const PixelRect& clip, const Spans& spans);

// The line from (x1, y1) to (x2, y2) in the diagram's pixels, as the painter
// draws it with a pen `penWidth` wide under the scale `ratio` (square caps; a
// line of no length draws its cap alone).
void ScaledPenLine(int x1, int y1, int x2, int y2, double ratio, double penWidth, int on, int off,
                   const PixelRect& clip, const Spans& spans);

// The device rectangle a clip rectangle of the diagram's pixels covers at `ratio`.
PixelRect ScaledClip(const PixelRect& rect, double ratio);

}  // namespace overlay
