#pragma once
// The lines of a picture as the independent device model draws them at a device
// pixel ratio: every device pixel decided on its own (tests/pure/DeviceRasterModel.h)
// and combined with the pixel below through the pen mode.
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

#include "../pure/DeviceRasterModel.h"
#include "logic/mapping/PenMode.h"
#include "platform/Canvas.h"

namespace devicemodel {

// A recorded line with the logical size of the picture that has kept it.
struct KeptLine {
    CanvasLine line;
    QSize kept;
};

// P of the ratio, for ratios with at most sixteen binary places.
inline std::int64_t RatioNum(double ratio) { return std::int64_t(ratio * double(kQ)); }

// floor(v * r + 1/2) from the exact fraction, for the device size of a clip.
inline int DeviceEdge(int v, double ratio) {
    return int(FloorDiv(2 * Wide(v) * RatioNum(ratio) + kQ, 2 * Wide(kQ)));
}

// Draws `lines` in order onto `img` (device pixels) at `ratio`.
inline void DrawLines(QImage& img, const std::vector<KeptLine>& lines, double ratio) {
    const std::int64_t P = RatioNum(ratio);
    for (const KeptLine& k : lines) {
        const CanvasLine& l = k.line;
        if (l.style == psClear) continue;
        const Line m{l.from.x(), l.from.y(), l.to.x(), l.to.y(), l.style != psSolid};
        const std::uint32_t pen = ColorToQColor(l.color).rgb() & 0x00FFFFFFu;
        const int w = std::min(img.width(), DeviceEdge(k.kept.width(), ratio));
        const int h = std::min(img.height(), DeviceEdge(k.kept.height(), ratio));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (Covered(m, P, x, y))
                    img.setPixel(x, y, ApplyPenMode(l.mode, pen, img.pixel(x, y) & 0x00FFFFFFu));
    }
}

// The lines of `ops` on a picture of logical size `size` with `background` at
// `ratio`, all kept at `kept` (by default the whole picture).
inline QImage RenderLines(const std::vector<CanvasOp>& ops, QSize size, double ratio,
                          QRgb background, QSize kept = QSize()) {
    if (!kept.isValid()) kept = size;
    QImage img(DeviceEdge(size.width(), ratio), DeviceEdge(size.height(), ratio),
               QImage::Format_RGB32);
    img.fill(background);
    std::vector<KeptLine> lines;
    for (const CanvasOp& op : ops)
        if (const auto* l = std::get_if<CanvasLine>(&op)) lines.push_back({*l, kept});
    DrawLines(img, lines, ratio);
    return img;
}

// The device rectangles of the text cells of `ops` at `ratio`, one device pixel
// wider on every side (the glyphs' edges fall on fractional device pixels).
inline std::vector<QRect> TextCells(const std::vector<CanvasOp>& ops, double ratio) {
    std::vector<QRect> out;
    for (const CanvasOp& op : ops) {
        const auto* t = std::get_if<CanvasText>(&op);
        if (!t) continue;
        const QFontMetrics fm(t->font);
        const QRect cell(t->pos, QSize(fm.horizontalAdvance(t->text), fm.height()));
        const int x0 = DeviceEdge(cell.left(), ratio) - 1, y0 = DeviceEdge(cell.top(), ratio) - 1;
        const int x1 = DeviceEdge(cell.left() + cell.width(), ratio) + 1;
        const int y1 = DeviceEdge(cell.top() + cell.height(), ratio) + 1;
        out.emplace_back(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
    }
    return out;
}

}  // namespace devicemodel
