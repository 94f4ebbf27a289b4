#pragma once
// The space-time diagram control: a world window mapped onto a plot rectangle,
// a dotted, labelled grid (ZeichneKS) and lines in world coordinates
// (BewegeZu, ZieheLinie), drawn in GraphFarbe with pen mode Stiftart.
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

#include "logic/mapping/KsMapping.h"
#include "platform/PaintBox.h"

enum TSkala : std::uint8_t { ganz = 0, teilweise = 1, keine = 2 };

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

    TSkala Skalenart() const { return skalenart_; }
    void setSkalenart(TSkala v) { skalenart_ = v; }
    TColor GraphFarbe() const { return graphFarbe_; }
    void setGraphFarbe(TColor c) { graphFarbe_ = c; }
    TColor KSFarbe() const { return ksFarbe_; }
    void setKSFarbe(TColor c) { ksFarbe_ = c; }
    float x1() const { return m_.x1; }
    void setX1(float v);
    float x2() const { return m_.x2; }
    void setX2(float v);
    float y1() const { return m_.y1; }
    void setY1(float v);
    float y2() const { return m_.y2; }
    void setY2(float v);
    float WeltX() const { return x_; }
    void setX(float v);
    float WeltY() const { return y_; }
    void setY(float v);
    int x() const = delete;  // the position is pos().x(); the world x is WeltX()
    int y() const = delete;  // the position is pos().y(); the world y is WeltY()
    TPenMode Stiftart() const { return stiftart_; }
    void setStiftart(TPenMode m) { stiftart_ = m; }
    int Rasteranzahl() const { return rasteranzahl_; }
    void setRasteranzahl(int n);
    int xint() const { return xint_; }
    void setXint(int column);
    int yint() const { return yint_; }
    void setYint(int row);

    void ZeichneKS();
    void BewegeZu(float x, float y);
    void ZieheLinie(float x, float y);

    // Read-only views for tests and benchmarks.
    const KsMapping& Mapping() const { return m_; }

  private:
    void Neuberechnen();

    KsMapping m_;
    float x_ = 0.0f, y_ = 0.0f;
    std::int32_t xint_ = 0, yint_ = 0;
    TSkala skalenart_ = teilweise;
    std::int32_t rasteranzahl_ = 4;
    TColor graphFarbe_ = clBlack;
    TColor ksFarbe_ = clRed;
    TPenMode stiftart_ = pmCopy;
};
