#include "app/figures/Figure.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/PictureReplay.h"

namespace {

constexpr int kCaptionPad = 6;  // logical pixels above and below the caption

}  // namespace

TFigure::TFigure(const TCanvas& canvas, QStringList caption, QFont font)
    : canvas_(canvas), caption_(std::move(caption)), font_(std::move(font)) {
    if (caption_.isEmpty()) return;
    // The caption keeps within the picture's width: a line that would be
    // wider sets the whole caption smaller.
    const int width = std::max(1, canvas_.size().width() - 2 * kCaptionPad);
    while (font_.pixelSize() > 7) {
        const QFontMetrics fm(font_);
        int widest = 0;
        for (const QString& line : caption_) widest = std::max(widest, fm.horizontalAdvance(line));
        if (widest <= width) break;
        font_.setPixelSize(font_.pixelSize() - 1);
    }
    // Each line centred under the picture.
    const QFontMetrics fm(font_);
    for (const QString& line : caption_)
        captionX_.push_back((canvas_.size().width() - fm.horizontalAdvance(line)) / 2);
    captionHeight_ = 2 * kCaptionPad + int(caption_.size()) * fm.lineSpacing();
}

QSize TFigure::size() const { return canvas_.size() + QSize(0, captionHeight_); }

QImage TFigure::raster(int scale) const {
    QImage picture = canvas_.renderAt(scale);
    if (caption_.isEmpty()) {
        picture.setDevicePixelRatio(1.0);
        return picture;
    }
    QImage out(size() * scale, QImage::Format_RGB32);
    out.fill(ColorToQColor(canvas_.background()));
    // The picture's pixels as they are, then the caption under them.
    const qsizetype rowBytes = std::min(picture.bytesPerLine(), out.bytesPerLine());
    for (int y = 0; y < picture.height() && y < out.height(); ++y)
        std::copy_n(picture.constScanLine(y), rowBytes, out.scanLine(y));
    out.setDevicePixelRatio(scale);
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        paintCaption(p);
    }
    out.setDevicePixelRatio(1.0);
    return out;
}

void TFigure::paint(QPainter& p, qreal lineWidth, bool smooth) const {
    TPictureReplay replay(canvas_);
    replay.setLineWidth(lineWidth);
    replay.setSmooth(smooth);
    replay.setBackgroundArea(size());
    replay.paint(p);
    paintCaption(p);
}

void TFigure::paintCaption(QPainter& p) const {
    if (caption_.isEmpty()) return;
    const QFontMetrics fm(font_);
    p.setFont(font_);
    p.setPen(QColor(0, 0, 0));
    int baseline = canvas_.size().height() + kCaptionPad + fm.ascent();
    for (qsizetype i = 0; i < caption_.size(); ++i) {
        p.drawText(QPoint(captionX_[std::size_t(i)], baseline), caption_[i]);
        baseline += fm.lineSpacing();
    }
}
