#pragma once
// An exported figure: the diagram's retained picture with its axis names, and
// optionally a title line above it and a caption (and a footnote) under it,
// drawn as raster (through the canvas's own renderer) or as vector.
//
// From the top: the title, the name of the vertical axis over the picture's
// left labels, the picture, the name of the horizontal axis under that axis's
// right end, the caption's lines centred, the footnote on the left.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <vector>

#include "app/figures/FigureCaption.h"
#include "logic/mapping/EqualScale.h"
#include "platform/Canvas.h"

class TFigure {
  public:
    // The texts are set in `font` (the title in bold, two pixels larger); the
    // caption is made smaller, down to 10 pixels, where a line would be wider
    // than the picture.
    // `axes` stretches the picture about its top-left corner (Gleicher
    // Maßstab); the labels lie around the stretched picture.
    TFigure(const TCanvas& canvas, FigureLabels labels, QFont font, AxisScale axes = {});

    const TCanvas& canvas() const { return canvas_; }
    const FigureLabels& labels() const { return labels_; }
    const QStringList& caption() const { return labels_.caption; }
    const QFont& captionFont() const { return font_; }
    const AxisScale& axisScale() const { return axes_; }
    // The picture's size in the figure: the canvas's, stretched by axisScale().
    QSize pictureSize() const { return pictureSize_; }
    // The whole figure in the picture's logical pixels.
    QSize size() const { return size_; }
    // Where the picture's top-left corner lies in the figure.
    QPoint pictureOrigin() const { return QPoint(0, pictureTop_); }
    // The smallest caption size of a figure: 10 pixels, at least 9 points on
    // an A4 page the picture fills between 20 mm margins.
    static constexpr int kSmallestCaptionPixels = 10;

    // The figure at `scale` device pixels per logical pixel: the picture is
    // TCanvas::renderAt(scale), the texts drawn around it at that resolution
    // (a stretched picture is drawn as vector instead).
    QImage raster(int scale) const;
    // The figure as vector, its top-left at the painter's origin, in logical
    // pixels; `lineWidth` in logical pixels, `smooth` antialiases the lines.
    void paint(QPainter& p, qreal lineWidth = 1.0, bool smooth = false) const;

  private:
    void paintTexts(QPainter& p) const;

    const TCanvas& canvas_;
    FigureLabels labels_;
    QFont font_;
    QFont titleFont_;
    AxisScale axes_;
    QSize pictureSize_;
    QSize size_;
    int pictureTop_ = 0;
    struct Placed {
        QString text;
        QPoint baseline;  // the left end of its baseline
        bool title;
    };
    std::vector<Placed> texts_;
};

// The figure of `form`'s diagram with its labels; with `equalScale` (Gleicher
// Maßstab) its picture has one length per unit on both axes.
TFigure FigureOf(const TForm1& form, bool withCaption, FigureTarget target,
                 bool equalScale = false);
