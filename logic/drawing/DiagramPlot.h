#pragma once
// The drawing state of the space-time diagram and its three drawing calls,
// without a widget: the world window mapped onto the plot (KsMapping), the
// grid's colour, count and labels, the colour and pen mode of world lines, and
// the pixel the last world point went to. The diagram control owns one and
// draws through it; the browser keeps one per diagram.
//
//   DrawGrid  the dotted grid with its labels (ZeichneKS);
//   MoveTo    to a world point (BewegeZu);
//   LineTo    a solid line in graphColor with penMode to a world point (ZieheLinie).
#include <cstdint>

#include "logic/drawing/DiagramCanvas.h"
#include "logic/mapping/KsMapping.h"

// Which grid lines carry a label: all, the first and the last, none.
enum TSkala : std::uint8_t { ganz = 0, teilweise = 1, keine = 2 };

struct DiagramPlot {
    KsMapping mapping;
    // The control's height in pixels (its rows count from the top).
    int height = 105;
    TSkala scale = teilweise;
    std::int32_t gridCount = 4;
    TColor graphColor = clBlack;
    TColor gridColor = clRed;
    TPenMode penMode = pmCopy;
    // The pixel of the last world point moved or drawn to.
    std::int32_t column = 0, row = 0;

    int ColumnOf(float x) const { return mapping.PixelX(mapping.NormX(x)); }
    int RowOf(float y) const { return mapping.PixelY(mapping.NormY(y), height); }

    // Leaves the pen solid in graphColor with penMode.
    void DrawGrid(DiagramCanvas& canvas) const;
    void MoveTo(DiagramCanvas& canvas, float x, float y);
    void LineTo(DiagramCanvas& canvas, float x, float y);
};
