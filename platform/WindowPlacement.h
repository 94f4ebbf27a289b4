#pragma once
// Keeps windows reachable: a window that would not fit the available area of
// its screen is placed inside it, with its title bar (and menu) visible.
#include <QPoint>
#include <QRect>
#include <QSize>

class QApplication;
class QWidget;

// The frame rectangle for a window whose frame would be `wanted`: unchanged
// where it lies inside `area`; otherwise moved inside, and, when `resizable`,
// made no larger than `area`. What still does not fit starts at the area's
// top-left edge, so the title bar stays reachable.
QRect FitFrame(const QRect& wanted, const QRect& area, bool resizable);

// Centres `window` on the available area of its screen, fitting it as FitFrame
// does (a resizable window made smaller shows its scroll bars). On platforms
// that show no screen (offscreen, minimal) it is only centred.
void CentreOnScreen(QWidget* window);

// From now on every window the application shows is kept inside the available
// area once the window manager has framed it; dialogs are centred on the
// screen of the main window.
void KeepWindowsOnScreen(QApplication* app);
