#pragma once
// Colour values as the diagram and the windows use them (logic/drawing/Color.h),
// and their QColor: system colours are looked up in the application palette
// when they are used.
#include <QColor>

#include "logic/drawing/Color.h"

// The QColor a TColor stands for now (system colours from the current palette).
QColor ColorToQColor(TColor c);
// The TColor of a QColor (alpha dropped).
TColor QColorToColor(const QColor& c);
