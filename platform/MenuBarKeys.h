#pragma once
// Keyboard entry into a window's menu bar as on the desktop the layouts come
// from: F10, like a lone Alt, selects the first menu of the bar, and the
// selected menu is shown highlighted (the style shows it only while open).
class QMenuBar;
class QWidget;

// Adds F10 to `window` and the highlight to `bar`.
void EnterMenuBarByKeyboard(QMenuBar* bar, QWidget* window);

// Selects the first menu of `bar` without opening it, as a lone Alt does; a
// second call leaves the bar again.
void ToggleMenuBarKeyboardMode(QMenuBar* bar);
