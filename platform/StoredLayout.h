#pragma once
// What a Qt Designer layout cannot say by itself, applied right after setupUi().
//
// Font sizes are given in pixels in the layouts (the dynamic property
// "fontPixelSize" on a widget), since a .ui font only knows whole points.
#include <QWidget>

// Applies the "fontPixelSize" property of `root` and of every widget inside it,
// parents before children, so that children without their own size inherit it;
// then sizes every label without word wrap to its text, as such labels do.
void ApplyStoredLayout(QWidget* root);
