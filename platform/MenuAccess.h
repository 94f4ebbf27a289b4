#pragma once
// Menus as a screen reader follows them by keyboard: the highlighted item is
// reported as the focus whenever it changes (also when a menu opens with an
// item highlighted, or the arrow keys move to the next menu); each item gives
// its state and its German shortcut (platform/MenuItemAccessible.h).
class QApplication;
class QMenu;
class QWidget;

// Watches every menu of the application.
void ReportMenuFocus(QApplication* app);

// Runs `menu` at `globalPos` with its first item highlighted, as a menu opened
// from the keyboard should (Shift+F10, the menu key); returns the chosen item.
class QAction* ExecWithFirstItem(QMenu* menu, const class QPoint& globalPos);
