#pragma once
// The focus frame the window's fields show while focused (a one-pixel outline
// with rounded corners in the darkened highlight colour), for controls whose
// style shows no focus of its own.
#include <QRect>

class QPainter;
class QWidget;

// Draws the frame along the inside of `rect` of `widget`.
void DrawFocusFrame(QPainter& p, const QWidget* widget, const QRect& rect);
