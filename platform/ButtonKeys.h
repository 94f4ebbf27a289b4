#pragma once
// Enter and keypad Enter click a focused push or tool button, as on the
// desktop the layouts come from (Qt clicks only default buttons of dialogs on
// Enter): for every button of every window of the application, also those
// made later.
class QApplication;

// Watches the key presses of `app` (once; later calls do nothing).
void ClickOnEnterEverywhere(QApplication* app);
