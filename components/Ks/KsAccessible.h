#pragma once
// What assistive technology sees of the diagram control: a picture (graphic
// role) with the control's accessible name and its short description (what is
// drawn), and the long description of the drawing as its text, which a screen
// reader reads when asked (Orca's flat review or Say All), not at every focus.
#include <QString>

class QWidget;

// Registers the interface for every TKoordinatensystem (once per process).
void InstallKsAccessible();

// The long description of what `ks` shows.
void SetLongDescription(QWidget* ks, const QString& text);
QString LongDescription(const QWidget* ks);
