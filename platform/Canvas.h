#pragma once
// A drawing surface with a current pen position, a pen and a font colour, in the
// manner the diagram draws: MoveTo/LineTo (end pixel excluded), TextOut and the
// text metrics. Everything drawn is kept: in a picture at one image pixel per
// widget pixel, and as a list of the drawing calls so that the picture can be
// rendered again at any device pixel ratio and so that tests can read it back.
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <variant>
#include <vector>

#include "platform/Colors.h"
#include "platform/PenMode.h"

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};

struct TCanvasFont {
    TColor Color = clBlack;
};

// One recorded LineTo.
struct CanvasLine {
    QPoint from;
    QPoint to;
    TColor color;
    TPenStyle style;
    TPenMode mode;
    bool operator==(const CanvasLine&) const = default;
};

// One recorded TextOut.
struct CanvasText {
    QPoint pos;
    QString text;
    TColor color;
    TColor background;
    QFont font;
    bool operator==(const CanvasText&) const = default;
};

using CanvasOp = std::variant<CanvasLine, CanvasText>;

class TCanvas {
public:
    TPen Pen;
    TCanvasFont Font;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    QPoint PenPos() const { return penPos_; }

    // The font used for text (the owning control's font) and the colour behind it.
    void setTextFont(const QFont& font) { textFont_ = font; }
    const QFont& textFont() const { return textFont_; }
    void setBrushColor(TColor c) { brush_ = c; }
    TColor brushColor() const { return brush_; }

    // The picture: size in widget pixels, erased to `background`.
    void resize(QSize size);
    void erase(TColor background);
    const QImage& image() const { return image_; }
    const std::vector<CanvasOp>& ops() const { return ops_; }
    // Renders the kept drawing calls onto a picture of size*dpr device pixels.
    QImage renderAt(qreal dpr) const;

private:
    QPoint penPos_{0, 0};
    QFont textFont_;
    TColor brush_ = clWhite;
    TColor background_ = clWhite;
    QImage image_;
    std::vector<CanvasOp> ops_;
};

