#pragma once
// "Radar-Lichtwege": both observers' radar light paths to an event, as pixels
// of the diagram, and their drawing over it: each observer's two paths dashed
// in his colour, cut off at the plot area; then a short tick across the world
// line where each path leaves or returns to it, drawn whole where that point
// lies in the plot area.
#include <array>

#include "logic/drawing/ClippingCanvas.h"
#include "logic/drawing/EventPen.h"
#include "logic/mapping/KsMapping.h"
#include "logic/physics/RadarCoordinates.h"

namespace drawing {

inline constexpr TColor kRadarEinsteinColor = RGBColor(0, 128, 0);
inline constexpr TColor kRadarZweisteinColor = RGBColor(224, 112, 0);

struct RadarPicture {
    PixelRect plot;  // the plot area, where the paths are cut off
    // Einstein's two light paths, Zweistein's two; then the four ticks.
    std::array<PixelLine, 4> paths;
    std::array<PixelLine, 4> ticks;
};

// The pixels for the radar `r` (with Zweistein at v) on the diagram of mapping
// `m` and height `height`: the diagram's own conversion, without its clamp of
// rows outside the control, so that cut-off paths keep their slope.
RadarPicture RadarPictureOf(const KsMapping& m, int height, TimeAxis axis, float v,
                            const teaching::Radar& r);

// Draws the paths dashed (psDash) and the ticks solid, one pixel wide. The
// desktop draws this over the diagram with QPainter, whose lines keep their end
// pixel and whose dashes are 4 pixels on, 3 off; a PixelCanvas draws it by its
// own rules (end pixel excluded, dashes as dots); an OverlayCanvas draws the
// desktop's pixels (logic/drawing/OverlayCanvas.h).
void DrawRadarPicture(ClippingCanvas& canvas, const RadarPicture& picture);

}  // namespace drawing
