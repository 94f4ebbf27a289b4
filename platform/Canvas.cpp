#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/LineRaster.h"

namespace {

// The pen colour as a Format_RGB32 pixel value.
std::uint32_t PixelOf(TColor c) { return ColorToQColor(c).rgb() & 0x00FFFFFFu; }

// The device pixel at which the logical pixel edge `v` lies.
int DeviceEdge(int v, qreal dpr) { return dpr == 1.0 ? v : int(std::lround(v * dpr)); }

// Draws `line` onto `img`, whose device pixels stand dpr x dpr for one logical
// pixel, cut off outside the logical rectangle (0, 0, clip).
void DrawLine(QImage& img, const CanvasLine& line, QSize clip, qreal dpr) {
    if (line.style == psClear || img.isNull()) return;
    const std::uint32_t pen = PixelOf(line.color);
    const bool solid = line.style == psSolid;
    const int devW = img.width(), devH = img.height();
    lineraster::Rasterize(
        line.from.x(), line.from.y(), line.to.x(), line.to.y(), clip.width(), clip.height(),
        [&](int px, int py, std::int64_t step) {
            if (!solid && step % 2 != 0) return;
            const int x0 = DeviceEdge(px, dpr), x1 = std::min(DeviceEdge(px + 1, dpr), devW);
            const int y0 = DeviceEdge(py, dpr), y1 = std::min(DeviceEdge(py + 1, dpr), devH);
            for (int yy = y0; yy < y1; ++yy) {
                auto* row = reinterpret_cast<QRgb*>(img.scanLine(yy));
                for (int xx = x0; xx < x1; ++xx) row[xx] = ApplyPenMode(line.mode, pen, row[xx]);
            }
        });
}

// Draws `text` onto `img` (painted in logical pixels at the image's device
// pixel ratio), cut off outside the logical rectangle (0, 0, clip).
void DrawText(QImage& img, const CanvasText& text, QSize clip) {
    if (img.isNull() || clip.isEmpty()) return;
    const QFontMetrics fm(text.font);
    const QRect cell(text.pos, QSize(fm.horizontalAdvance(text.text), fm.height()));
    QPainter p(&img);
    p.setClipRect(QRect(QPoint(0, 0), clip));
    p.fillRect(cell, ColorToQColor(text.background));
    p.setFont(text.font);
    p.setPen(ColorToQColor(text.color));
    p.drawText(QPoint(text.pos.x(), text.pos.y() + fm.ascent()), text.text);
}

}  // namespace

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y) {
    const CanvasLine line{penPos_, QPoint(x, y), Pen.Color, Pen.Style, Pen.Mode};
    penPos_ = QPoint(x, y);
    ops_.emplace_back(line);
    kept_.push_back(image_.size());
    DrawLine(image_, line, image_.size(), 1.0);
    changed();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    const CanvasText t{QPoint(x, y), text, Font.Color, brush_, textFont_};
    ops_.emplace_back(t);
    kept_.push_back(image_.size());
    DrawText(image_, t, image_.size());
    penPos_ = QPoint(x + TextWidth(text), y);
    changed();
}

int TCanvas::TextWidth(const QString& text) const {
    return QFontMetrics(textFont_).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString& /*text*/) const { return QFontMetrics(textFont_).height(); }

void TCanvas::resize(QSize size) {
    size = size.expandedTo(QSize(0, 0));
    if (size == image_.size()) return;
    QImage grown(size, QImage::Format_RGB32);
    if (!grown.isNull()) {
        grown.fill(ColorToQColor(background_));
        const int w = std::min(size.width(), image_.width());
        const int h = std::min(size.height(), image_.height());
        for (int row = 0; row < h; ++row)
            std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(row)), w,
                        reinterpret_cast<QRgb*>(grown.scanLine(row)));
    }
    image_ = grown;
    for (QSize& k : kept_) k = k.boundedTo(size);
    changed();
}

void TCanvas::erase(TColor background) {
    background_ = background;
    ops_.clear();
    kept_.clear();
    if (!image_.isNull()) image_.fill(ColorToQColor(background_));
    changed();
}

QImage TCanvas::renderAt(qreal dpr) const {
    if (dpr == 1.0) return image_;
    const QSize logical = image_.size();
    const QSize device(DeviceEdge(logical.width(), dpr), DeviceEdge(logical.height(), dpr));
    QImage out(device, QImage::Format_RGB32);
    if (out.isNull()) return out;
    out.setDevicePixelRatio(dpr);
    out.fill(ColorToQColor(background_));
    for (std::size_t k = 0; k < ops_.size(); ++k) {
        const QSize clip = kept_[k].boundedTo(logical);
        if (const auto* line = std::get_if<CanvasLine>(&ops_[k]))
            DrawLine(out, *line, clip, dpr);
        else
            DrawText(out, std::get<CanvasText>(ops_[k]), clip);
    }
    return out;
}

void TCanvas::changed() {
    ++generation_;
    if (changed_) changed_();
}
