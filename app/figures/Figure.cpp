/*
 * Lays out an exported diagram and draws it. The constructor does the whole layout in one pass
 * from the top down: it settles the font size, gives each text a baseline point and leaves the
 * total extent in size_. raster() and paint() afterwards read those results, and both place the
 * texts through paintTexts(), so images and vector output share one layout. An unstretched raster
 * copies the canvas's own pixels, while a stretched one goes through paint().
 */
#include "app/figures/Figure.h"

#include <QFontMetrics>
#include <algorithm>

#include "app/TForm1.h"
#include "components/Ks/TKoordinatensystem.h"
#include "platform/PictureReplay.h"
#include "ui_Form1.h"

namespace {

constexpr int kPad = 6;  // logical pixels between the figure's parts

}  // namespace

// The canvas is kept by reference and read again at each drawing, so it must outlive the figure.
// `font` must be sized in pixels: pixelSize() gives -1 for a font set in points, and the sizes
// below are computed from it. titleFont_ copies font_ because `font` has been moved from by then.
TFigure::TFigure(const TCanvas& canvas, FigureLabels labels, QFont font, AxisScale axes)
    : canvas_(canvas),
      labels_(std::move(labels)),
      font_(std::move(font)),
      titleFont_(font_),
      axes_(axes),
      pictureSize_(qRound(canvas_.size().width() * axes.x),
                   qRound(canvas_.size().height() * axes.y)) {
    // The end of the horizontal axis moves with the stretch.
    labels_.horizontalAxisEnd = qRound(labels_.horizontalAxisEnd * axes.x);
    const int width = pictureSize_.width();
    const int room = std::max(1, width - 2 * kPad);
    // The caption keeps within the picture's width: a line that would be
    // wider sets the whole caption smaller.
    QStringList wide = labels_.caption;
    if (!labels_.footnote.isEmpty()) wide << labels_.footnote;
    // Goes down one pixel at a time to the first size that fits, or stops at 10 even if a line is
    // still too wide; such a caption line then starts at x = 0 and runs past the right edge. In a
    // picture 412 wide, a line may take 400. The title is not measured.
    while (font_.pixelSize() > kSmallestCaptionPixels) {
        const QFontMetrics fm(font_);
        int widest = 0;
        for (const QString& line : wide) widest = std::max(widest, fm.horizontalAdvance(line));
        if (widest <= room) break;
        font_.setPixelSize(font_.pixelSize() - 1);
    }
    titleFont_.setBold(true);
    titleFont_.setPixelSize(font_.pixelSize() + 2);
    const QFontMetrics fm(font_);
    const QFontMetrics tfm(titleFont_);

    int y = 0;
    if (!labels_.title.isEmpty()) {
        y += kPad;
        texts_.push_back({labels_.title,
                          QPoint(std::max(0, (width - tfm.horizontalAdvance(labels_.title)) / 2),
                                 y + tfm.ascent()),
                          true});
        y += tfm.height();
    }
    y += kPad / 2;
    if (!labels_.verticalAxis.isEmpty()) {
        texts_.push_back({labels_.verticalAxis, QPoint(2, y + fm.ascent()), false});
        y += fm.height();
    }
    pictureTop_ = y;
    y += pictureSize_.height();
    if (!labels_.horizontalAxis.isEmpty()) {
        // The name is set flush right with the axis end: an end at 380 and a name 40 wide give x =
        // 340.
        const int right = std::clamp(labels_.horizontalAxisEnd, 0, width);
        texts_.push_back({labels_.horizontalAxis,
                          QPoint(std::max(0, right - fm.horizontalAdvance(labels_.horizontalAxis)),
                                 y + fm.ascent()),
                          false});
        y += fm.height();
    }
    if (!labels_.caption.isEmpty()) {
        y += kPad;
        for (const QString& line : labels_.caption) {
            texts_.push_back(
                {line,
                 QPoint(std::max(0, (width - fm.horizontalAdvance(line)) / 2), y + fm.ascent()),
                 false});
            y += fm.lineSpacing();
        }
    }
    if (!labels_.footnote.isEmpty()) {
        y += kPad;
        texts_.push_back({labels_.footnote, QPoint(kPad, y + fm.ascent()), false});
        y += fm.lineSpacing();
    }
    y += kPad / 2;
    size_ = QSize(width, y);
}

QImage TFigure::raster(int scale) const {
    if (axes_.x != 1.0 || axes_.y != 1.0) {
        // The image needs no fill of its own, since paint() first covers all of size_ with the
        // background.
        QImage out(size_ * scale, QImage::Format_RGB32);
        out.setDevicePixelRatio(scale);
        QPainter p(&out);
        paint(p, 1.0, true);
        p.end();
        out.setDevicePixelRatio(1.0);
        return out;
    }
    QImage picture = canvas_.renderAt(scale);
    QImage out(size_ * scale, QImage::Format_RGB32);
    out.fill(ColorToQColor(canvas_.background()));
    // The picture's pixels as they are, then the texts around them.
    const qsizetype rowBytes = std::min(picture.bytesPerLine(), out.bytesPerLine());
    const int top = pictureTop_ * scale;
    for (int y = 0; y < picture.height() && top + y < out.height(); ++y)
        std::copy_n(picture.constScanLine(y), rowBytes, out.scanLine(top + y));
    // Set after the copy, which counts device pixels; the texts' positions are logical. The inner
    // scope ends the painter before the ratio is changed back.
    out.setDevicePixelRatio(scale);
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        paintTexts(p);
    }
    out.setDevicePixelRatio(1.0);
    return out;
}

void TFigure::paint(QPainter& p, qreal lineWidth, bool smooth) const {
    p.fillRect(QRect(QPoint(0, 0), size_), ColorToQColor(canvas_.background()));
    // The shift by pictureTop_ is for the replay alone; the texts' baselines already count from
    // the figure's top.
    p.save();
    p.translate(0, pictureTop_);
    TPictureReplay replay(canvas_);
    replay.setAxisScale(axes_.x, axes_.y);
    replay.setBackgroundArea(pictureSize_);
    replay.setLineWidth(lineWidth);
    replay.setSmooth(smooth);
    replay.paint(p);
    p.restore();
    paintTexts(p);
}

void TFigure::paintTexts(QPainter& p) const {
    p.save();
    p.setPen(QColor(0, 0, 0));
    for (const Placed& t : texts_) {
        p.setFont(t.title ? titleFont_ : font_);
        p.drawText(t.baseline, t.text);
    }
    p.restore();
}

TFigure FigureOf(const TForm1& form, bool withCaption, FigureTarget target, bool equalScale) {
    return TFigure(form.ui()->MinKS->Canvas(), FigureLabelsOf(form, withCaption, target),
                   FigureCaptionFont(form),
                   equalScale ? EqualScaleOf(form.ui()->MinKS->Mapping()) : AxisScale{});
}
