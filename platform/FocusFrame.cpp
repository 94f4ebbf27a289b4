/*
 * Strokes a rounded outline on half-pixel coordinates, so that the one-pixel pen covers whole
 * pixels just inside the given rectangle.
 */
#include "platform/FocusFrame.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

void DrawFocusFrame(QPainter& p, const QWidget* widget, const QRect& rect) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(widget->palette().color(QPalette::Highlight).darker(125));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.restore();
}
