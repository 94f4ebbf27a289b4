#pragma once
// The space-time diagram control: a world window mapped onto a plot rectangle,
// a dotted, labelled grid (ZeichneKS) and lines in world coordinates
// (BewegeZu, ZieheLinie), drawn in GraphFarbe with pen mode Stiftart. The
// drawing itself is the pure DiagramPlot's, onto the control's canvas.
//
// The properties are declared in the order in which a stored layout applies
// them, and some act when written: the bounds recompute the mapping,
// Rasteranzahl draws the grid at once, x/y set their pixel, xint/yint set the
// world value (and keep their own stored pixel).
//
// The world coordinates `x` and `y` would clash with QWidget::x()/y(), the
// widget's position. Their getters are WeltX()/WeltY() instead, and x()/y() are
// deleted here so that the position cannot be read where the world value is meant
// (use pos() for the position).
#include <QObject>

#include "logic/drawing/DiagramPlot.h"
#include "platform/PaintBox.h"
#include "platform/PaintBoxDrawing.h"

class TKoordinatensystem : public TPaintBox {
    Q_OBJECT
    Q_PROPERTY(TSkala Skalenart READ Skalenart WRITE setSkalenart)
    Q_PROPERTY(TColor GraphFarbe READ GraphFarbe WRITE setGraphFarbe)
    Q_PROPERTY(TColor KSFarbe READ KSFarbe WRITE setKSFarbe)
    Q_PROPERTY(float x1 READ x1 WRITE setX1)
    Q_PROPERTY(float x2 READ x2 WRITE setX2)
    Q_PROPERTY(float y1 READ y1 WRITE setY1)
    Q_PROPERTY(float y2 READ y2 WRITE setY2)
    Q_PROPERTY(float x READ WeltX WRITE setX)
    Q_PROPERTY(float y READ WeltY WRITE setY)
    Q_PROPERTY(TPenMode Stiftart READ Stiftart WRITE setStiftart)
    Q_PROPERTY(int Rasteranzahl READ Rasteranzahl WRITE setRasteranzahl)
    Q_PROPERTY(int xint READ xint WRITE setXint)
    Q_PROPERTY(int yint READ yint WRITE setYint)
  public:
    explicit TKoordinatensystem(QWidget* parent = nullptr);

    TSkala Skalenart() const { return plot_.scale; }
    void setSkalenart(TSkala v) { plot_.scale = v; }
    TColor GraphFarbe() const { return plot_.graphColor; }
    void setGraphFarbe(TColor c) { plot_.graphColor = c; }
    TColor KSFarbe() const { return plot_.gridColor; }
    void setKSFarbe(TColor c) { plot_.gridColor = c; }
    float x1() const { return plot_.mapping.x1; }
    void setX1(float v);
    float x2() const { return plot_.mapping.x2; }
    void setX2(float v);
    float y1() const { return plot_.mapping.y1; }
    void setY1(float v);
    float y2() const { return plot_.mapping.y2; }
    void setY2(float v);
    float WeltX() const { return x_; }
    void setX(float v);
    float WeltY() const { return y_; }
    void setY(float v);
    int x() const = delete;  // the position is pos().x(); the world x is WeltX()
    int y() const = delete;  // the position is pos().y(); the world y is WeltY()
    TPenMode Stiftart() const { return plot_.penMode; }
    void setStiftart(TPenMode m) { plot_.penMode = m; }
    int Rasteranzahl() const { return plot_.gridCount; }
    void setRasteranzahl(int n);
    int xint() const { return plot_.column; }
    void setXint(int column);
    int yint() const { return plot_.row; }
    void setYint(int row);

    void ZeichneKS();
    void BewegeZu(float x, float y);
    void ZieheLinie(float x, float y);

    // Read-only views for tests and benchmarks.
    const KsMapping& Mapping() const { return plot_.mapping; }

    // For the pure drawings: the diagram's drawing state (with the control's
    // height now) and its canvas.
    DiagramPlot& Plot();
    DiagramCanvas& Drawing() { return drawing_; }

  private:
    void Neuberechnen();

    DiagramPlot plot_;
    float x_ = 0.0f, y_ = 0.0f;
    TPaintBoxDrawing drawing_{*this};
};
