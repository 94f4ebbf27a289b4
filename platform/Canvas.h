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
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "logic/drawing/PenStyle.h"
#include "logic/mapping/PenMode.h"
#include "platform/Colors.h"

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};

struct TCanvasFont {
    TColor Color = clBlack;
};

// One recorded LineTo. Every call is recorded, also one of length zero, one that
// lies wholly outside the picture and one with psClear: the list is the sequence
// of drawing calls, whatever they left on the picture.
struct CanvasLine {
    QPoint from;
    QPoint to;
    TColor color;
    TPenStyle style;
    TPenMode mode;
    bool operator==(const CanvasLine&) const = default;
};

// One recorded TextOut: the top-left corner of the text cell, the font colour,
// the brush colour behind the text and the text font at the moment of the call.
struct CanvasText {
    QPoint pos;
    QString text;
    TColor color;
    TColor background;
    QFont font;
    bool operator==(const CanvasText&) const = default;
};

using CanvasOp = std::variant<CanvasLine, CanvasText>;

// Lines are drawn pixel by pixel through the pen mode, one pixel wide: psSolid
// sets every pixel of the line, psDot every other one starting with the first
// (the pattern restarts with each LineTo), psDash, psDashDot and psDashDotDot
// are drawn like psDot, psClear draws nothing. Everything is cut off at the
// edges of the picture, however far outside the ends lie.
class TCanvas {
  public:
    TPen Pen;
    TCanvasFont Font;

    void MoveTo(int x, int y);
    // Draws from the pen position to (x, y), the end pixel excluded, and makes
    // (x, y) the pen position.
    void LineTo(int x, int y);
    // Fills the text cell (TextWidth x TextHeight at (x, y)) with the brush colour
    // and draws the text in Font.Color with its top-left corner at (x, y); then
    // moves the pen position to (x + TextWidth(text), y), as the canvas of the
    // paint box it stands in for does.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    QPoint PenPos() const { return penPos_; }

    // The font used for text (the owning control's font) and the colour behind it.
    void setTextFont(const QFont& font) { textFont_ = font; }
    const QFont& textFont() const { return textFont_; }
    void setBrushColor(TColor c) { brush_ = c; }
    TColor brushColor() const { return brush_; }

    // The picture: size in widget pixels. resize keeps what was drawn (a grown
    // picture shows the background colour in its new part); erase clears the
    // picture to `background` and forgets the recorded calls.
    void resize(QSize size);
    void erase(TColor background);
    TColor background() const { return background_; }
    // The colour the whole picture has while nothing has been drawn since the
    // erase (and no resize has added another colour), else none.
    const std::optional<QColor>& blankColor() const { return blank_; }
    // The picture. Drawing calls are kept and drawn into it when it is asked
    // for (here, by renderAt(1) and before a resize), each with the colours it
    // had when it was called; the pixels are those of drawing at once. A
    // reference to it shows later calls after the next image().
    const QImage& image() const;
    QSize size() const { return image_.size(); }
    const std::vector<CanvasOp>& ops() const { return ops_; }
    // The region of the picture that has kept the recorded call ops()[k].
    QSize keptSize(std::size_t k) const { return kept_[k]; }
    // The width of the text cell of the recorded TextOut ops()[k], as measured
    // when it was called.
    int textAdvance(std::size_t k) const { return paints_[k].advance; }
    // The picture at a device pixel ratio: for 1 the picture itself; otherwise
    // the recorded calls drawn again onto size*dpr device pixels (with that
    // devicePixelRatio set), each with the colours it had when it was called:
    // lines at device resolution, all of one weight, through the pen mode per
    // device pixel (logic/mapping/DeviceLineRaster.h), texts at device resolution.
    // What a smaller picture had cut off stays cut off, as in the picture itself.
    QImage renderAt(qreal dpr) const;
    // The size in device pixels of renderAt(dpr).
    QSize deviceSize(qreal dpr) const;
    // renderAt(dpr) for dpr != 1, into `out`, whose pixel buffer is reused
    // when it has the size and format and is not shared.
    void renderInto(QImage& out, qreal dpr) const;

    // Counts every change of the picture (drawing, erasing, resizing).
    std::uint64_t generation() const { return generation_; }
    // Called after every change of the picture (the owning control repaints).
    void setChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

  private:
    void changed();

    QPoint penPos_{0, 0};
    QFont textFont_;
    TColor brush_ = clWhite;
    TColor background_ = clWhite;
    mutable QImage image_;
    std::vector<CanvasOp> ops_;
    // How each recorded call draws into the picture: the pen's pixel value of a
    // line; the advance and the colours of a text. Resolved when it is called.
    struct Paint {
        std::uint32_t pen;
        int advance;
        QColor text;
        QColor background;
    };
    std::vector<Paint> paints_;
    // ops_[0, drawn_) are in image_, after the erase's fill when it is pending.
    mutable std::size_t drawn_ = 0;
    mutable bool fillPending_ = false;
    QColor fill_;
    std::optional<QColor> blank_;
    void bringUpToDate() const;
    // For each recorded call, the part of the picture that has kept it: the
    // smallest size the picture has had since the call.
    std::vector<QSize> kept_;
    std::uint64_t generation_ = 0;
    std::function<void()> changed_;
    // The width TextWidth measured last, for widthText_ in widthFont_.
    mutable bool widthValid_ = false;
    mutable int width_ = 0;
    mutable QString widthText_;
    mutable QFont widthFont_;
};
