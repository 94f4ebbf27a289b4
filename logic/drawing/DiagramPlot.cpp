/*
 * Draws the dotted grid with its labels and the solid world lines through one mapping from world
 * to pixels. The grid works with fractions from 0 to 1 of the plot, while MoveTo and LineTo
 * convert world coordinates. Both remember the pixel reached, and a line starts wherever the
 * canvas position was left.
 */
#include "logic/drawing/DiagramPlot.h"

#include <string>

#include "logic/text/FixedWidthText.h"

void DiagramPlot::DrawGrid(DiagramCanvas& c) const {
    c.SetPen({gridColor, 1, psDot, pmCopy});
    c.SetTextColor(gridColor);

    const KsMapping& m = mapping;
    const int n = gridCount;
    const auto labelDue = [&](int i) {
        return scale != keine && (scale == ganz || i == 0 || i == n);
    };

    const int bottom = m.PixelY(0.0f, height);
    const int top = m.PixelY(1.0f, height);
    // n steps give n + 1 lines; a negative count draws none, but the pen is still set at the end.
    if (n >= 0) {
        for (int i = 0; i <= n; ++i) {
            const int col = m.PixelX(static_cast<float>(Extended(i) / n));
            c.MoveTo(col, bottom);
            c.LineTo(col, top);
            if (labelDue(i)) {
                const float v = static_cast<float>(Extended(i) * m.FxBereich / n + m.x1);
                const std::string text = FixedWidthText(v, 7, 2);
                c.TextAt(col - c.TextWidth(text) / 2, bottom + KsMapping::FRandY / 3, text);
            }
        }
    }

    const int left = m.PixelX(0.0f);
    const int right = m.PixelX(1.0f);
    if (n >= 0) {
        for (int i = 0; i <= n; ++i) {
            const int row = m.PixelY(static_cast<float>(Extended(i) / n), height);
            c.MoveTo(left, row);
            c.LineTo(right, row);
            if (labelDue(i)) {
                const float v = static_cast<float>(Extended(i) * m.FyBereich / n + m.y1);
                const std::string text = FixedWidthText(v, 7, 2);
                c.TextAt(2, row - c.TextHeight(text) / 2, text);
            }
        }
    }

    c.SetPen({graphColor, 1, psSolid, penMode});
}

void DiagramPlot::MoveTo(DiagramCanvas& c, float x, float y) {
    column = ColumnOf(x);
    row = RowOf(y);
    c.MoveTo(column, row);
}

void DiagramPlot::LineTo(DiagramCanvas& c, float x, float y) {
    // Set for each line, because a change of graphColor only alters the field and does not reach
    // the canvas by itself.
    c.SetPen({graphColor, 1, psSolid, penMode});
    column = ColumnOf(x);
    row = RowOf(y);
    c.LineTo(column, row);
}
