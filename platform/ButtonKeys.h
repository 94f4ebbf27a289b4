#pragma once
// Enter and keypad Enter click a focused push button, as on the desktop the
// layouts come from (Qt clicks only default buttons of dialogs on Enter).
class QAbstractButton;

// Makes Enter click `button` while it has the focus.
void ClickOnEnter(QAbstractButton* button);
