#pragma once
// Start-up shared by both programs: command line, application object, the two
// windows, the message loop.
#include <functional>

class QApplication;
class TForm1;

using MainWindowFactory = std::function<TForm1*()>;
using InfoBoxSetup = std::function<void(class TInfoBox&)>;

// The program's name and its version, as --version prints them.
struct ProgramIdentity {
    const char* name;
    const char* version;
};

// Runs the program `program`; returns its exit status. `makeMainWindow`
// builds the main window (version 1.1 or 1.2), `setupInfoBox` adjusts the About
// box after it is built (may be empty).
int RunLumiquot(int argc, char** argv, ProgramIdentity program, MainWindowFactory makeMainWindow,
                InfoBoxSetup setupInfoBox);
