#pragma once
// Keyboard entry into a window's menu bar, visibly: a lone Alt selects the
// first menu and it is shown highlighted (the style highlights a menu only
// while it is open); F10 opens the first menu, as desktops do.
class QMenuBar;
class QWidget;

// Adds F10 to `window` and the highlight to `bar`.
void EnterMenuBarByKeyboard(QMenuBar* bar, QWidget* window);

// Opens the first menu of `bar`, its item ready for the arrow keys.
void OpenFirstMenu(QMenuBar* bar);
