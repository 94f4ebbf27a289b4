#include "components/Ks/TKoordinatensystem.h"

#include "components/Ks/KsAccessible.h"

TKoordinatensystem::TKoordinatensystem(QWidget* parent) : TPaintBox(parent) {
    // Seen by assistive technology as a picture (before anything asks for it).
    InstallKsAccessible();
    // The paint box's base size; the stored values go straight into storage,
    // without the effects their property writes would have.
    // The stored bounds are in order, so recomputing swaps nothing.
    resize(105, 105);
    Neuberechnen();
}

DiagramPlot& TKoordinatensystem::Plot() {
    plot_.height = Height();
    return plot_;
}

void TKoordinatensystem::Neuberechnen() {
    KsMapping& m = plot_.mapping;
    m.Neuberechnen(Width(), Height());
    plot_.column = m.PixelX(m.NormX(x_));
    plot_.row = m.PixelY(m.NormY(y_), Height());
}

void TKoordinatensystem::setX1(float v) {
    plot_.mapping.x1 = v;
    Neuberechnen();
}

void TKoordinatensystem::setX2(float v) {
    plot_.mapping.x2 = v;
    Neuberechnen();
}

void TKoordinatensystem::setY1(float v) {
    plot_.mapping.y1 = v;
    Neuberechnen();
}

void TKoordinatensystem::setY2(float v) {
    plot_.mapping.y2 = v;
    Neuberechnen();
}

void TKoordinatensystem::setX(float v) {
    x_ = v;
    plot_.column = plot_.mapping.PixelX(plot_.mapping.NormX(v));
}

void TKoordinatensystem::setY(float v) {
    y_ = v;
    plot_.row = plot_.mapping.PixelY(plot_.mapping.NormY(v), Height());
}

void TKoordinatensystem::setRasteranzahl(int n) {
    plot_.gridCount = n;
    Neuberechnen();
    ZeichneKS();
}

// Writing a pixel converts it to the world value; the pixel itself is not stored.
void TKoordinatensystem::setXint(int column) {
    const KsMapping& m = plot_.mapping;
    x_ = m.WeltX(m.NormAusPixelX(column));
}

void TKoordinatensystem::setYint(int row) {
    const KsMapping& m = plot_.mapping;
    y_ = m.WeltY(m.NormAusPixelY(row, Height()));
}

void TKoordinatensystem::ZeichneKS() { Plot().DrawGrid(drawing_); }

void TKoordinatensystem::BewegeZu(float x, float y) { Plot().MoveTo(drawing_, x, y); }

void TKoordinatensystem::ZieheLinie(float x, float y) { Plot().LineTo(drawing_, x, y); }
