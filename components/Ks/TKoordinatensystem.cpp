#include "components/Ks/TKoordinatensystem.h"

#include "components/Ks/KsAccessible.h"
#include "logic/text/FixedWidthText.h"

TKoordinatensystem::TKoordinatensystem(QWidget* parent) : TPaintBox(parent) {
    // Seen by assistive technology as a picture (before anything asks for it).
    InstallKsAccessible();
    // The paint box's base size; the stored values go straight into storage,
    // without the effects their property writes would have.
    // The stored bounds are in order, so recomputing swaps nothing.
    resize(105, 105);
    Neuberechnen();
}

void TKoordinatensystem::Neuberechnen() {
    m_.Neuberechnen(Width(), Height());
    xint_ = m_.PixelX(m_.NormX(x_));
    yint_ = m_.PixelY(m_.NormY(y_), Height());
}

void TKoordinatensystem::setX1(float v) {
    m_.x1 = v;
    Neuberechnen();
}

void TKoordinatensystem::setX2(float v) {
    m_.x2 = v;
    Neuberechnen();
}

void TKoordinatensystem::setY1(float v) {
    m_.y1 = v;
    Neuberechnen();
}

void TKoordinatensystem::setY2(float v) {
    m_.y2 = v;
    Neuberechnen();
}

void TKoordinatensystem::setX(float v) {
    x_ = v;
    xint_ = m_.PixelX(m_.NormX(v));
}

void TKoordinatensystem::setY(float v) {
    y_ = v;
    yint_ = m_.PixelY(m_.NormY(v), Height());
}

void TKoordinatensystem::setRasteranzahl(int n) {
    rasteranzahl_ = n;
    Neuberechnen();
    ZeichneKS();
}

// Writing a pixel converts it to the world value; the pixel itself is not stored.
void TKoordinatensystem::setXint(int column) { x_ = m_.WeltX(m_.NormAusPixelX(column)); }

void TKoordinatensystem::setYint(int row) { y_ = m_.WeltY(m_.NormAusPixelY(row, Height())); }

namespace {
QString LabelText(float v) { return QString::fromStdString(FixedWidthText(v, 7, 2)); }
}  // namespace

void TKoordinatensystem::ZeichneKS() {
    TCanvas& c = Canvas();
    c.Pen.Color = ksFarbe_;
    c.Pen.Style = psDot;
    c.Font.Color = ksFarbe_;
    c.Pen.Mode = pmCopy;

    const int n = rasteranzahl_;
    const auto labelDue = [&](int i) {
        return skalenart_ != keine && (skalenart_ == ganz || i == 0 || i == n);
    };

    const int bottom = m_.PixelY(0.0f, Height());
    const int top = m_.PixelY(1.0f, Height());
    if (n >= 0) {
        for (int i = 0; i <= n; ++i) {
            const int col = m_.PixelX(static_cast<float>(Extended(i) / n));
            c.MoveTo(col, bottom);
            c.LineTo(col, top);
            if (labelDue(i)) {
                const float v = static_cast<float>(Extended(i) * m_.FxBereich / n + m_.x1);
                const QString text = LabelText(v);
                c.TextOut(col - c.TextWidth(text) / 2, bottom + KsMapping::FRandY / 3, text);
            }
        }
    }

    const int left = m_.PixelX(0.0f);
    const int right = m_.PixelX(1.0f);
    if (n >= 0) {
        for (int i = 0; i <= n; ++i) {
            const int row = m_.PixelY(static_cast<float>(Extended(i) / n), Height());
            c.MoveTo(left, row);
            c.LineTo(right, row);
            if (labelDue(i)) {
                const float v = static_cast<float>(Extended(i) * m_.FyBereich / n + m_.y1);
                const QString text = LabelText(v);
                c.TextOut(2, row - c.TextHeight(text) / 2, text);
            }
        }
    }

    c.Pen.Color = graphFarbe_;
    c.Pen.Mode = stiftart_;
    c.Pen.Style = psSolid;
}

void TKoordinatensystem::BewegeZu(float x, float y) {
    xint_ = m_.PixelX(m_.NormX(x));
    yint_ = m_.PixelY(m_.NormY(y), Height());
    Canvas().MoveTo(xint_, yint_);
}

void TKoordinatensystem::ZieheLinie(float x, float y) {
    TCanvas& c = Canvas();
    c.Pen.Color = graphFarbe_;
    c.Pen.Style = psSolid;
    c.Pen.Mode = stiftart_;
    xint_ = m_.PixelX(m_.NormX(x));
    yint_ = m_.PixelY(m_.NormY(y), Height());
    c.LineTo(xint_, yint_);
}
