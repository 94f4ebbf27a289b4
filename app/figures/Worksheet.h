#pragma once
// A worksheet as an A4 PDF: an exercise page and, on a page of its own, the
// solution page. The diagram is drawn anew for paper (PaperDiagram), both
// axes at one scale; its numbers are those the window's fields show after
// the window's own drawing. A sheet whose construction leaves the diagram is
// refused, with the reason.
#include <QByteArray>
#include <QString>

#include "logic/commandline/ExportArguments.h"

class TForm1;

// What the sheet asks: its kind, whether the questions give their formulas,
// and the group (0: none, 'A': the values as set, 'B': others of the same
// difficulty).
struct WorksheetChoice {
    worksheet::Kind kind = worksheet::Kind::Zeichne;
    bool hints = false;
    char group = 0;
};

// The PDF, or the German reason why the sheet is not written.
struct WorksheetResult {
    QByteArray pdf;
    QString refusal;
};

// Draws on `form` (a window that is not shown: a twin of the user's; for
// group B its v bar is moved) and returns the PDF. The warnings of the
// window's drawing are not shown: a sheet that would cause them is refused.
WorksheetResult WorksheetPdf(TForm1& form, const WorksheetChoice& choice);

// A window like `window` (the same program), not shown, with its v, k and T:
// the worksheet is drawn there, so that the window keeps its own drawing.
TForm1* TwinOf(const TForm1& window);

// --worksheet: sets the scroll bars as a user would, writes the worksheet.
// Returns the exit status: 0 written, 2 refused or the file could not be
// written (then nothing is written). Needs the application object.
int WriteWorksheet(TForm1& form, const WorksheetRequest& request, const char* programName);
