#pragma once
// The texts around an exported figure: the title line, the axis names with
// their units, the caption of the fields' values with units as the window shows
// them, and on a page the footnote naming the unit of length.
#include <QFont>
#include <QString>
#include <QStringList>

class TForm1;
class TFigure;

// Where a figure goes: an image (PNG, SVG, clipboard) or a page (PDF, print),
// which adds the footnote.
enum class FigureTarget { Image, Page };

struct FigureLabels {
    QString title;              // above the picture; empty: none
    QString verticalAxis;       // above the vertical axis ("t in s" or "x in Ls")
    QString horizontalAxis;     // under the horizontal axis's right end
    QStringList caption;        // lines under the picture
    QString footnote;           // the last line, on pages
    int horizontalAxisEnd = 0;  // the picture's column where the horizontal axis ends
};

// The labels of `form`'s diagram as it stands: with `withCaption` false only the
// axis names.
FigureLabels FigureLabelsOf(const TForm1& form, bool withCaption, FigureTarget target);

// "Lumiquot (Zeit nach oben) – Lichtblitz-Konstruktion": the program's German
// name and what the last drawing shows.
QString FigureTitleOf(const TForm1& form);

// "v = 0.5000   k = 1.7321   T = 2.0000 s" (T only after "Zeichne", the only
// drawing that uses it), after "Zeichne" one line per result with its unit
// (a result left at zero by a warning, or not shown yet, is left out), and a
// line for a train of flashes.
QStringList FigureCaptionOf(const TForm1& form);

// The caption's font: the diagram's labels' family, regular, 13 pixels.
QFont FigureCaptionFont(const TForm1& form);

// The figure of `form`'s diagram with its labels; with `equalScale` (Gleicher
// Maßstab) its picture has one length per unit on both axes.
TFigure FigureOf(const TForm1& form, bool withCaption, FigureTarget target,
                 bool equalScale = false);
