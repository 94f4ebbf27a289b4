#pragma once
// The command line of both programs: the figure export (--export and its
// options), --help, --version and Qt's own options. Pure: no Qt, no window.
#include <optional>
#include <string>
#include <vector>

#include "logic/text/WorksheetText.h"

enum class ExportFormat { Png, Svg, Pdf };
// The drawing button whose drawing is exported (Zwillinge and Addition: the
// buttons of the tool windows "Zwillingsparadoxon" and "Geschwindigkeitsaddition").
enum class ExportShow { KS, W2, Zeichne, GleichZeit, GleichOrt, KS2, Zwillinge, Addition };

// What to export: scroll-bar positions (v and k in hundredths, T in tenths;
// none keeps the position at start-up), the drawing, the file and its format.
struct ExportRequest {
    std::string file;
    ExportFormat format = ExportFormat::Png;
    std::optional<int> vPosition;
    std::optional<int> kPosition;
    std::optional<int> tPosition;
    std::optional<int> uPosition;  // Dreistein's speed relative to Zweistein, hundredths
    ExportShow show = ExportShow::Zeichne;
    bool caption = true;
    int scale = 2;
    bool equalScale = false;  // --equal-scale: the PDF page's diagram at 1 s = 1 Ls
};

// A worksheet to write (--worksheet): the scroll-bar positions as for a
// figure, the kind and the PDF file.
struct WorksheetRequest {
    std::string file;
    std::optional<int> vPosition;
    std::optional<int> kPosition;
    std::optional<int> tPosition;
    std::optional<int> uPosition;  // Dreistein's speed bar, for "addition"
    worksheet::Kind kind = worksheet::Kind::Zeichne;
    bool hints = false;  // --hints: the questions give their formulas
    char group = 0;      // --variant: 'A' or 'B', 0 without
};

struct CommandLine {
    enum class Action { Run, Export, Worksheet, Help, Version, Error };
    Action action = Action::Run;
    ExportRequest request;       // for Export
    WorksheetRequest worksheet;  // for Worksheet
    std::string error;           // for Error: one line naming the problem and the allowed values
    bool platformGiven = false;  // a Qt -platform option is among the arguments
};

// Reads the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The position a scroll bar with `decimals` places (steps of 10^-decimals)
// takes for `text` ("0.5", "0,50", "2"), or none when the text is no number on
// that grid or lies outside [min, max].
std::optional<int> GridPosition(const std::string& text, int decimals, int min, int max);

// The text --help prints.
std::string HelpText(const std::string& program);
