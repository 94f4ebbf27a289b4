#pragma once
// What differs between the systems the programs run on, behind one interface:
// whether a window can be opened at all, how a document is handed to the
// program the system opens it with, and where the command line's output goes.
// One implementation per system (SystemShellUnix.cpp, SystemShellWindows.cpp),
// chosen by the build.
#include <QString>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace systemshell {

// True when no window system can be reached (on X11 and Wayland: neither
// DISPLAY nor WAYLAND_DISPLAY is set and no other platform is named).
bool DisplayMissing();

// The Qt platform that draws figures without a window (--export): the
// offscreen one where it finds the system's fonts, else the window system's.
const char* WindowlessPlatform();

// Opens the existing file `absolutePath` with the program the system associates
// with it, never through a command string. Returns a shell result code
// (shellresult in OpenDocument.h: above 32 is success). Where the opener runs
// on after the call, a later failure is reported through `failedLater(path)`.
int OpenFile(const QString& absolutePath, const std::function<void(const QString&)>& failedLater);

// Makes standard output and standard error reach the console of the process
// that started this one, where they lead nowhere by themselves (a program
// without a console of its own). Call before the first output.
void UseParentConsole();

// Whether printing needs a printer set up: on Windows it does; elsewhere Qt's
// print dialog can always print to a PDF file.
bool PrintingNeedsAPrinter();

// The sentence of the licence box that says where the licence texts lie
// beside the program (the Windows folder ships them); empty elsewhere.
const char* LicenceFolderNote();

// The arguments after the program's name, in UTF-8 (on Windows from the wide
// command line, whatever the system's code page).
std::vector<std::string> Arguments(int argc, char** argv);

// Writes the UTF-8 text `utf8` to `stream` (stdout or stderr): to a Windows
// console as UTF-16, so that its code page does not matter and stays as it
// is; to a pipe, a file or a terminal as the UTF-8 bytes.
void Print(std::FILE* stream, const std::string& utf8);

}  // namespace systemshell
