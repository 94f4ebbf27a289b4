#pragma once
// F6 moves the keyboard from the main window to the next of its open windows
// (tool windows such as "Radarkoordinaten", the presentation window) and on,
// back to the main window; Shift+F6 goes the other way. Any window the main
// window owns takes part while it is shown, so new tool windows need nothing
// of their own.
#include <QList>

class QWidget;

// Installs F6 and Shift+F6 on `mainWindow` and every window it owns.
void CycleWindowsWithF6(QWidget* mainWindow);

// The windows F6 visits, in order: the main window, then each visible,
// non-modal window it owns, in the order they were created.
QList<QWidget*> WindowsInF6Order(QWidget* mainWindow);

// The window after (or before, `back`) `current` in that order.
QWidget* NextWindowForF6(QWidget* mainWindow, QWidget* current, bool back);
