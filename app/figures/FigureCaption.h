#pragma once
// The lines under an exported figure: the number fields' texts as the window
// shows them, and after "Zeichne" the construction's four results.
#include <QFont>
#include <QStringList>

class TForm1;

// "v = 0.5000   k = 1.7321   T = 2.0000", and when the last drawing was
// "Zeichne" a second line with the reception times and the reflection event.
QStringList FigureCaptionOf(const TForm1& form);

// The caption's font: the diagram's labels' family, regular, 13 pixels.
QFont FigureCaptionFont(const TForm1& form);
