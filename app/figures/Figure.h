#pragma once
// An exported figure: the diagram's retained picture with an optional caption
// under it, drawn as raster (through the canvas's own renderer) or as vector.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <vector>

#include "platform/Canvas.h"

class TFigure {
  public:
    // `caption` may be empty (the picture alone); it is set in `font`, made
    // smaller where a line would be wider than the picture.
    TFigure(const TCanvas& canvas, QStringList caption, QFont font);

    const TCanvas& canvas() const { return canvas_; }
    const QStringList& caption() const { return caption_; }
    const QFont& captionFont() const { return font_; }
    // The whole figure in the picture's logical pixels.
    QSize size() const;
    int captionHeight() const { return captionHeight_; }

    // The figure at `scale` device pixels per logical pixel: the picture is
    // TCanvas::renderAt(scale), the caption drawn below it at that resolution.
    QImage raster(int scale) const;
    // The figure as vector, its top-left at the painter's origin, in logical
    // pixels; `lineWidth` in logical pixels, `smooth` antialiases the lines.
    // Leaves the painter with the caption's pen and font.
    void paint(QPainter& p, qreal lineWidth = 1.0, bool smooth = false) const;

  private:
    void paintCaption(QPainter& p) const;

    const TCanvas& canvas_;
    QStringList caption_;
    QFont font_;
    std::vector<int> captionX_;  // the left end of each caption line
    int captionHeight_ = 0;
};
