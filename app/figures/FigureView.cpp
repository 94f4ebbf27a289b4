#include "app/figures/FigureView.h"

#include <QPainter>
#include <algorithm>

#include "platform/Canvas.h"
#include "platform/PictureReplay.h"

TFigureView::TFigureView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TFigureView::setCanvas(const TCanvas* canvas) {
    canvas_ = canvas;
    update();
}

void TFigureView::setLineWidth(int screenPixels) {
    lineWidth_ = std::clamp(screenPixels, 1, 3);
    update();
}

void TFigureView::setSmooth(bool smooth) {
    smooth_ = smooth;
    update();
}

qreal TFigureView::scale() const {
    if (!canvas_ || canvas_->size().isEmpty()) return 1.0;
    const QSize s = canvas_->size();
    return std::min(qreal(width()) / s.width(), qreal(height()) / s.height());
}

void TFigureView::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    const QColor background = canvas_ ? ColorToQColor(canvas_->background()) : QColor(Qt::white);
    p.fillRect(rect(), background);
    if (!canvas_ || canvas_->size().isEmpty()) return;
    const qreal k = scale();
    const QSizeF shown = QSizeF(canvas_->size()) * k;
    p.translate((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    p.scale(k, k);
    TPictureReplay replay(*canvas_);
    // The width is in screen pixels: a device pixel ratio above 1 makes each
    // of them several device pixels, as for every other line on that screen.
    replay.setLineWidth(lineWidth_ / k);
    replay.setSmooth(smooth_);
    replay.paint(p);
}
