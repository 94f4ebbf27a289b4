#pragma once
// A worksheet's diagram drawn anew as vectors for paper: both axes at one
// scale (1 s as long as 1 Ls), so that light runs at 45°; a fine grid of one
// unit under the grid of five, the scales, the axis names, the scene's lines,
// marks and labels.
#include <QPainter>
#include <QRectF>
#include <QString>

#include "logic/worksheet/SheetScene.h"

struct PaperDiagram {
    // The side of the diagram's square on paper.
    static constexpr double kSideMm = 120.0;
    // Room around the square for the scales, axis names and labels.
    static constexpr double kLeftMm = 11.0, kTopMm = 8.0, kBottomMm = 11.0;

    bool timeUpwards = true;  // lumiquot1: t upwards, x to the right
    double dotsPerInch = 1200;
    QString family;

    // The whole height it takes on the page, room included.
    double heightDots() const { return mm(kTopMm + kSideMm + kBottomMm); }
    // The square of the diagram when the drawing's top is at `top`, centred
    // between `left` and `right`.
    QRectF squareAt(qreal left, qreal right, qreal top) const;
    // Where the event (x, t) lies in `square`.
    QPointF at(const QRectF& square, teaching::Event e) const;
    void paint(QPainter& p, const QRectF& square, const worksheet::Scene& scene) const;

  private:
    qreal mm(double v) const { return v / 25.4 * dotsPerInch; }
    QFont font(double points, bool bold = false) const;
    void paintGrid(QPainter& p, const QRectF& square) const;
    void paintScales(QPainter& p, const QRectF& square) const;
};
