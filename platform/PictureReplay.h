#pragma once
// Draws the recorded calls of a TCanvas onto a QPainter of any device (SVG, PDF,
// printer, a widget at any size): one stroke per line, one text per label.
//
// The painter works in the canvas's logical pixels; scale it to draw larger.
// Each line covers the pixels the canvas's rasteriser sets: it runs through the
// centres of its first and last visible pixels and reaches half a step beyond
// them, so that at 1x it lies exactly on those pixels; a dotted pen becomes a
// dash pattern of one step on, one step off.
#include <QLineF>
#include <QPainter>
#include <optional>

#include "platform/Canvas.h"

// How one recorded line is stroked as a vector: the segment (flat ends) and,
// for a dotted pen, the length of one step along it (dash and gap alike).
struct VectorLine {
    QLineF segment;
    qreal step = 0;  // 0 for a solid line
};

// The vector form of `line` cut to the pixels of (0, 0, clip), or none when the
// line sets no pixel there (length zero, psClear, wholly outside).
std::optional<VectorLine> VectorLineOf(const CanvasLine& line, QSize clip);

class TPictureReplay {
  public:
    explicit TPictureReplay(const TCanvas& canvas) : canvas_(canvas) {}

    // The pen width of every line in logical pixels (1 draws what the canvas
    // draws) and whether lines and texts are drawn antialiased.
    void setLineWidth(qreal width) { lineWidth_ = width; }
    void setSmooth(bool smooth) { smooth_ = smooth; }
    // The area filled with the picture's background before the calls are
    // drawn (the picture's own size unless set; a figure adds its caption).
    void setBackgroundArea(QSize area) { backgroundArea_ = area; }
    // Stretches the picture about its top-left corner by `x` across and `y`
    // down: the lines' ends move, their width and dash stay; each text keeps
    // its size and lies with its cell's centre where that centre moves to.
    void setAxisScale(qreal x, qreal y) {
        scaleX_ = x;
        scaleY_ = y;
    }

    QSize size() const { return canvas_.size(); }
    // Draws the whole picture, background first, with its top-left corner at the
    // painter's origin.
    void paint(QPainter& p) const;

  private:
    const TCanvas& canvas_;
    qreal lineWidth_ = 1.0;
    bool smooth_ = false;
    std::optional<QSize> backgroundArea_;
    qreal scaleX_ = 1.0, scaleY_ = 1.0;
};
