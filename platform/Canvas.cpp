#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "logic/mapping/DeviceLineRaster.h"
#include "logic/mapping/LineRaster.h"

namespace {

// The pen colour as a Format_RGB32 pixel value.
std::uint32_t PixelOf(TColor c) { return ColorToQColor(c).rgb() & 0x00FFFFFFu; }

// The device pixel at which the logical pixel edge `v` lies.
int DeviceEdge(int v, qreal dpr) { return dpr == 1.0 ? v : int(std::lround(v * dpr)); }

// Draws `line` onto the picture `img` (one pixel per logical pixel) in the pixel
// value `pen`, cut off outside the rectangle (0, 0, clip).
void DrawLine(QImage& img, const CanvasLine& line, QSize clip, std::uint32_t pen) {
    if (line.style == psClear || img.isNull()) return;
    const std::uint32_t copied = 0xFF000000u | pen;  // ApplyPenMode(pmCopy, pen, …)
    const TPenMode mode = line.mode;
    const bool solid = line.style == psSolid;
    const int devW = img.width(), devH = img.height();
    const qsizetype bytesPerLine = img.bytesPerLine();
    // The pixels are taken (and the image detached) at the first pixel drawn.
    uchar* bits = nullptr;
    lineraster::Rasterize(line.from.x(), line.from.y(), line.to.x(), line.to.y(), clip.width(),
                          clip.height(), [&](int px, int py, std::int64_t step) {
                              if (!solid && step % 2 != 0) return;
                              if (px >= devW || py >= devH) return;
                              if (!bits) bits = img.bits();
                              QRgb& d = reinterpret_cast<QRgb*>(bits + py * bytesPerLine)[px];
                              d = mode == pmCopy ? copied : ApplyPenMode(mode, pen, d);
                          });
}

// Draws `line` onto `img`, the picture at the device pixel ratio of `scale`, in
// the pixel value `pen` at device resolution (see DeviceLineRaster.h), cut off
// outside the device rectangle of the logical rectangle (0, 0, clip).
void DrawLineAtScale(QImage& img, const CanvasLine& line, QSize clip,
                     const lineraster::DeviceScale& scale, std::uint32_t pen) {
    if (line.style == psClear || img.isNull()) return;
    const std::uint32_t copied = 0xFF000000u | pen;
    const TPenMode mode = line.mode;
    const int devW = int(std::min<std::int64_t>(img.width(), scale.Edge(clip.width())));
    const int devH = int(std::min<std::int64_t>(img.height(), scale.Edge(clip.height())));
    const qsizetype bytesPerLine = img.bytesPerLine();
    uchar* bits = nullptr;
    const auto plot = [&](int px, int py) {
        if (!bits) bits = img.bits();
        QRgb& d = reinterpret_cast<QRgb*>(bits + py * bytesPerLine)[px];
        d = mode == pmCopy ? copied : ApplyPenMode(mode, pen, d);
    };
    lineraster::RasterizeAtScale(line.from.x(), line.from.y(), line.to.x(), line.to.y(), scale,
                                 devW, devH, line.style != psSolid, plot);
}

// Draws `text` onto `img` (painted in logical pixels at the image's device
// pixel ratio) in `color` on `background`, cut off outside the logical
// rectangle (0, 0, clip). `advance` is the text's width in the text's font.
void DrawText(QImage& img, const CanvasText& text, QSize clip, int advance, const QColor& color,
              const QColor& background) {
    if (img.isNull() || clip.isEmpty()) return;
    const QFontMetrics fm(text.font);
    const QRect cell(text.pos, QSize(advance, fm.height()));
    QPainter p(&img);
    p.setClipRect(QRect(QPoint(0, 0), clip));
    p.fillRect(cell, background);
    p.setFont(text.font);
    p.setPen(color);
    p.drawText(QPoint(text.pos.x(), text.pos.y() + fm.ascent()), text.text);
}

}  // namespace

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y) {
    const CanvasLine line{penPos_, QPoint(x, y), Pen.Color, Pen.Style, Pen.Mode};
    penPos_ = QPoint(x, y);
    ops_.emplace_back(line);
    kept_.push_back(image_.size());
    paints_.push_back({PixelOf(line.color), 0, QColor(), QColor()});
    blank_.reset();
    changed();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    const CanvasText t{QPoint(x, y), text, Font.Color, brush_, textFont_};
    ops_.emplace_back(t);
    kept_.push_back(image_.size());
    const int advance = TextWidth(text);
    widthValid_ = false;
    paints_.push_back({0, advance, ColorToQColor(t.color), ColorToQColor(t.background)});
    blank_.reset();
    penPos_ = QPoint(x + advance, y);
    changed();
}

void TCanvas::bringUpToDate() const {
    if (fillPending_) {
        if (!image_.isNull()) image_.fill(fill_);
        fillPending_ = false;
    }
    for (; drawn_ < ops_.size(); ++drawn_) {
        const Paint& paint = paints_[drawn_];
        if (const auto* line = std::get_if<CanvasLine>(&ops_[drawn_]))
            DrawLine(image_, *line, image_.size(), paint.pen);
        else
            DrawText(image_, std::get<CanvasText>(ops_[drawn_]), image_.size(), paint.advance,
                     paint.text, paint.background);
    }
}

int TCanvas::TextWidth(const QString& text) const {
    // A label is measured to place it and again when it is written: the last
    // width is kept for the same text in the same font (a copy of the font
    // object, so also of its resolution), until the next TextOut.
    if (widthValid_ && text == widthText_ && textFont_.isCopyOf(widthFont_)) return width_;
    width_ = QFontMetrics(textFont_).horizontalAdvance(text);
    widthText_ = text;
    widthFont_ = textFont_;
    widthValid_ = true;
    return width_;
}

int TCanvas::TextHeight(const QString& /*text*/) const { return QFontMetrics(textFont_).height(); }

void TCanvas::resize(QSize size) {
    size = size.expandedTo(QSize(0, 0));
    if (size == image_.size()) return;
    bringUpToDate();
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
    if (blank_ && ColorToQColor(background_) != *blank_) blank_.reset();
    changed();
}

void TCanvas::erase(TColor background) {
    background_ = background;
    widthValid_ = false;
    ops_.clear();
    kept_.clear();
    paints_.clear();
    // The fill covers whatever was still to draw; it is done when the picture
    // is next asked for.
    drawn_ = 0;
    fill_ = ColorToQColor(background_);
    fillPending_ = true;
    blank_ = fill_;
    changed();
}

const QImage& TCanvas::image() const {
    bringUpToDate();
    return image_;
}

QImage TCanvas::renderAt(qreal dpr) const {
    if (dpr == 1.0) return image();
    QImage out;
    renderInto(out, dpr);
    return out;
}

QSize TCanvas::deviceSize(qreal dpr) const {
    return QSize(DeviceEdge(image_.width(), dpr), DeviceEdge(image_.height(), dpr));
}

void TCanvas::renderInto(QImage& out, qreal dpr) const {
    const QSize logical = image_.size();
    const QSize device = deviceSize(dpr);
    // The buffer is kept when it fits and is not shared with another image.
    if (out.size() != device || out.format() != QImage::Format_RGB32 || !out.isDetached())
        out = QImage(device, QImage::Format_RGB32);
    if (out.isNull()) return;
    out.setDevicePixelRatio(dpr);
    // The colours each call had when it was made, as in the picture; the
    // background that of the last erase.
    out.fill(fill_.isValid() ? fill_ : ColorToQColor(background_));
    const lineraster::DeviceScale scale(dpr);
    for (std::size_t k = 0; k < ops_.size(); ++k) {
        const QSize clip = kept_[k].boundedTo(logical);
        const Paint& paint = paints_[k];
        if (const auto* line = std::get_if<CanvasLine>(&ops_[k]))
            DrawLineAtScale(out, *line, clip, scale, paint.pen);
        else
            DrawText(out, std::get<CanvasText>(ops_[k]), clip, paint.advance, paint.text,
                     paint.background);
    }
}

void TCanvas::changed() {
    ++generation_;
    if (changed_) changed_();
}
