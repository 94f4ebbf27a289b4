#pragma once
// --export: builds the main window without showing it, sets the scroll bars and
// presses the drawing button as a user would, and writes the figure.
#include "logic/commandline/ExportArguments.h"

class TForm1;

// Returns the exit status: 0 written, 2 the file could not be written. Warnings
// of the drawing go to standard error. Needs the application object.
int ExportFigure(TForm1& form, const ExportRequest& request, const char* programName);
