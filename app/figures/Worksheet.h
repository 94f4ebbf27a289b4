#pragma once
// A worksheet as an A4 PDF: an exercise page and, on a page of its own, the
// solution page. The diagrams are figures of the window's own picture (the
// same replay and page code as every figure): for "zeichne" the construction
// up to the flash's reception and then whole, shown through "Schrittweise zeichnen";
// for "ks2" the S' lines with three events marked.
#include <QByteArray>
#include <QString>

#include "logic/commandline/ExportArguments.h"

class TForm1;

// Draws on `form` (a window that is not shown: a twin of the user's) and
// returns the PDF. Warnings of the drawing go through MessageDlg.
QByteArray WorksheetPdf(TForm1& form, worksheet::Kind kind);

// A window like `window` (the same program), not shown, with its v, k and T:
// the worksheet is drawn there, so that the window keeps its own drawing.
TForm1* TwinOf(const TForm1& window);

// --worksheet: sets the scroll bars as a user would, writes the worksheet.
// Returns the exit status: 0 written, 2 the file could not be written.
// Warnings of the drawing go to standard error. Needs the application object.
int WriteWorksheet(TForm1& form, const WorksheetRequest& request, const char* programName);
