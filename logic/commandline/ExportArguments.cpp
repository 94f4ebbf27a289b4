/*
 * Turns the arguments after the program name into one CommandLine: an action with its values, or
 * an error with a message in German. ParseCommandLine walks the arguments once from left to right,
 * passing over Qt's options and storing its own, while GridPosition converts typed numbers into
 * scroll-bar positions without floating point. Options may come in any order, so rules about which
 * ones go together are checked only after the walk, from flags and option names noted on the way.
 * The first problem met ends the parse, and its message replaces whatever was read before.
 */
#include "logic/commandline/ExportArguments.h"

#include <array>
#include <string_view>

namespace {

// Qt's own options, which QApplication takes from the command line itself.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme",
    "plugin",      "qmljsdebugger",      "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",
    "style",       "stylesheet",         "display",
    "name",        "geometry",           "title"};
// These take no value: with "=" attached, as in "--sync=1", the argument does not count as Qt's
// and ends as an unknown option.
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "nograb",
                                                      "dograb",  "sync",        "testability"};

// Compares without regard to ASCII case, so "Bild.PNG" ends with ".png". Only the characters of s
// are lowered, so tail must be given in lower case or it cannot match.
bool EndsWith(const std::string& s, std::string_view tail) {
    // Keeps s.size() - tail.size() below from wrapping around, as both are unsigned.
    if (s.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char c = s[s.size() - tail.size() + i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != tail[i]) return false;
    }
    return true;
}

struct ShowName {
    std::string_view name;
    ExportShow show;
};
// The names are compared exactly as typed, so "KS" is refused where "ks" is taken. A new entry
// also needs its name in the two messages of --show and in HelpText.
constexpr std::array<ShowName, 8> kShows = {{{"ks", ExportShow::KS},
                                             {"w2", ExportShow::W2},
                                             {"zeichne", ExportShow::Zeichne},
                                             {"gz", ExportShow::GleichZeit},
                                             {"go", ExportShow::GleichOrt},
                                             {"ks2", ExportShow::KS2},
                                             {"zwillinge", ExportShow::Zwillinge},
                                             {"addition", ExportShow::Addition}}};

// Starts from a fresh CommandLine, so a failed parse carries no half-filled request, and
// platformGiven is back to false even if a -platform option was read.
CommandLine Fail(std::string message) {
    CommandLine c;
    c.action = CommandLine::Action::Error;
    c.error = std::move(message);
    return c;
}

}  // namespace

// Reads whole part and fraction as integers and joins them to a position in steps of 10^-decimals.
// With two decimals, "0,5" gives whole 0 and fraction 5 with one place; padding makes the fraction
// 50, and 0 * 100 + 50 is position 50.
std::optional<int> GridPosition(const std::string& text, int decimals, int min, int max) {
    std::size_t i = 0;
    long long whole = 0;
    int digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        // At most six digits before the separator, leading zeros included, which keeps the
        // arithmetic far from overflow. ReadValue relies on this limit: it reports a number with a
        // longer whole part as outside the range, not as lying between two steps.
        if (digits >= 6) return std::nullopt;
        whole = whole * 10 + (text[i] - '0');
    }
    long long fraction = 0;
    int places = 0;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            // Digits beyond the grid are accepted only as zeros: with two decimals "0.500" is
            // position 50, while "0.505" yields none. Nothing is rounded.
            if (places < decimals) {
                fraction = fraction * 10 + (text[i] - '0');
            } else if (text[i] != '0') {
                return std::nullopt;  // between two steps of the bar
            }
            // Counts the surplus zeros too, so places can exceed decimals; the padding below caps
            // it for that reason.
            ++places;
            digits += 1;
        }
    }
    // A leftover character, such as a sign, a blank, an exponent or a second separator, makes the
    // text no number. One digit on either side of the separator is enough: ".5" and "5." pass, "."
    // and the empty text do not.
    if (i != text.size() || digits == 0) return std::nullopt;
    // Fills up missing places, so that "0.5" and "0.50" give the same position.
    for (int p = std::min(places, decimals); p < decimals; ++p) fraction *= 10;
    long long scale = 1;
    for (int p = 0; p < decimals; ++p) scale *= 10;
    const long long position = whole * scale + fraction;
    // The limits are bar positions, not values, and both ends are allowed. The check comes before
    // the narrowing to int, so the cast cannot lose digits.
    if (position < min || position > max) return std::nullopt;
    return int(position);
}

// With no arguments, or Qt's alone, the result keeps the default action Run. For Help and Version
// the caller should look at the action only, as the request may be partly filled by then.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine out;
    // Values shared by both modes, such as --v and --T, are collected in the export request first,
    // because the mode may not be known until a later argument.
    ExportRequest& r = out.request;
    bool exporting = false, scaleGiven = false, kindGiven = false;
    std::string worksheetFile;
    std::string figureOnly;  // the first option that applies to --export alone
    std::string sheetOnly;   // the last option that applies to --worksheet alone
    std::vector<std::string> seen;
    std::string firstExportOption;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A copy, since the part from "=" on is cut off below.
        std::string arg = args[i];
        // "/?" as Windows programs take it.
        if (arg == "--help" || arg == "-h" || arg == "/?") {
            // Returns at once, so later arguments are not examined, but a mistake further left has
            // already been reported. Directly after an option that expects a value, "--help" is
            // taken as that value.
            out.action = CommandLine::Action::Help;
            return out;
        }
        if (arg == "--version") {
            out.action = CommandLine::Action::Version;
            return out;
        }
        // Qt's options, with one dash or two, their value after a blank or '='.
        if (arg.size() > 1 && arg[0] == '-') {
            // Both "-style" and "--style" reduce to "style". A lone "-" does not get here and is
            // refused further down as an unknown option.
            std::string bare = arg.substr(arg[1] == '-' ? 2 : 1);
            const std::size_t eq = bare.find('=');
            const std::string key = bare.substr(0, eq);
            bool qt = false;
            for (std::string_view o : kQtOptionsWithValue) {
                if (key != o) continue;
                qt = true;
                if (eq == std::string::npos) {
                    if (i + 1 >= args.size())
                        return Fail("Die Option " + arg + " braucht einen Wert.");
                    // Skips the value in the next argument, which would otherwise be read as an
                    // argument of its own and refused.
                    ++i;
                }
                if (key == "platform") out.platformGiven = true;
            }
            for (std::string_view o : kQtFlags) qt = qt || (eq == std::string::npos && key == o);
            // Qt's options never reach the list of seen options, so they may be repeated.
            if (qt) continue;
        }
        // Our own options: --name VALUE or --name=VALUE.
        std::string value;
        bool hasValue = false;
        // Only arguments with two dashes are split; a stray "a=b" stays whole and is quoted in
        // full by the message below. The split is at the first "=", so a file name may contain
        // further ones.
        if (const std::size_t eq = arg.find('=');
            arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        // Fetches the value from behind "=" or from the next argument, advancing the loop's own
        // index through the reference capture. The next argument is taken whatever it looks like:
        // "--export --v" makes "--v" the file name, which then fails for its ending. An empty
        // value after "=" is returned as such and left to the option's branch. On failure the
        // message waits in out.error for the caller to pass to Fail.
        const auto needValue = [&](const std::string& allowed) -> std::optional<std::string> {
            if (hasValue) return value;
            if (i + 1 < args.size()) return args[++i];
            out.error = "Die Option " + arg + " braucht einen Wert: " + allowed + ".";
            return std::nullopt;
        };
        // An option needs an entry here as well as a branch below; without the entry it is refused
        // before its branch is reached.
        const bool known = arg == "--export" || arg == "--v" || arg == "--k" || arg == "--T" ||
                           arg == "--show" || arg == "--no-caption" || arg == "--scale" ||
                           arg == "--u" || arg == "--worksheet" || arg == "--kind" ||
                           arg == "--hints" || arg == "--variant" || arg == "--equal-scale";
        if (!known) {
            if (!arg.empty() && arg[0] == '-')
                return Fail("Die Option " + arg +
                            " gibt es nicht; erlaubt: --export DATEI [--v V | --k K] [--T T] "
                            "[--show WAS] [--u U] [--no-caption] [--scale N] [--equal-scale], "
                            "--worksheet DATEI "
                            "[--v V | --k K] [--T T] [--u U] [--kind ART] [--variant A|B] "
                            "[--hints], --help, "
                            "--version.");
            return Fail("Mit „" + arg +
                        "“ ist nichts anzufangen; erlaubt: --export DATEI [Optionen], "
                        "--help, --version.");
        }
        // The comparison comes after the cut at "=", so "--v=0.5 --v 0.6" counts as a repeat.
        for (const std::string& s : seen)
            if (s == arg) return Fail("Die Option " + arg + " ist zweimal angegeben.");
        seen.push_back(arg);
        if (arg == "--hints" || arg == "--variant") sheetOnly = arg;
        // Remembers the first option that makes no sense without a file to write, for the message
        // after the loop. The comparison with sheetOnly leaves out --hints and --variant, as the
        // line above has just stored the current option there; those two and --kind have messages
        // of their own.
        if (arg != "--export" && arg != "--worksheet" && arg != "--kind" && sheetOnly != arg &&
            firstExportOption.empty())
            firstExportOption = arg;
        if ((arg == "--show" || arg == "--no-caption" || arg == "--scale" ||
             arg == "--equal-scale") &&
            figureOnly.empty())
            figureOnly = arg;
        if (arg == "--equal-scale") {
            if (hasValue) return Fail("Die Option --equal-scale nimmt keinen Wert.");
            r.equalScale = true;
            continue;
        }
        if (arg == "--no-caption") {
            if (hasValue) return Fail("Die Option --no-caption nimmt keinen Wert.");
            r.caption = false;
            continue;
        }
        if (arg == "--hints") {
            if (hasValue) return Fail("Die Option --hints nimmt keinen Wert.");
            out.worksheet.hints = true;
            continue;
        }
        if (arg == "--variant") {
            const auto v = needValue("A oder B");
            if (!v) return Fail(out.error);
            if (*v != "A" && *v != "B" && *v != "a" && *v != "b")
                return Fail("--variant: „" + *v + "“ ist keine Gruppe; erlaubt: A oder B.");
            // Clearing bit 0x20 turns an ASCII lower-case letter into its capital: 'b' is 0x62 and
            // becomes 0x42, 'B'. This holds only because the check above lets nothing but the four
            // letters through.
            out.worksheet.group = static_cast<char>((*v)[0] & ~0x20);
            continue;
        }
        if (arg == "--worksheet") {
            const auto v = needValue("ein Dateiname mit der Endung .pdf");
            if (!v) return Fail(out.error);
            if (v->empty() || !EndsWith(*v, ".pdf"))
                return Fail("--worksheet: „" + *v +
                            "“ ist kein Name einer PDF-Datei; erlaubt: ein Dateiname mit der "
                            "Endung .pdf");
            // Being non-empty, this name also serves as the sign after the loop that a worksheet
            // was asked for.
            worksheetFile = *v;
        } else if (arg == "--kind") {
            const auto v = needValue(worksheet::KindNames());
            if (!v) return Fail(out.error);
            const auto kind = worksheet::KindNamed(*v);
            if (!kind)
                return Fail("--kind: unbekannte Art „" + *v +
                            "“; erlaubt: " + worksheet::KindNames());
            out.worksheet.kind = *kind;
            // The kind has a default, so its value alone cannot show whether --kind was given.
            kindGiven = true;
        } else if (arg == "--export") {
            const auto v = needValue("ein Dateiname mit der Endung .png, .svg oder .pdf");
            if (!v) return Fail(out.error);
            r.file = *v;
            if (r.file.empty())
                return Fail(
                    "--export braucht einen Dateinamen mit der Endung .png, .svg oder .pdf.");
            if (EndsWith(r.file, ".png"))
                r.format = ExportFormat::Png;
            else if (EndsWith(r.file, ".svg"))
                r.format = ExportFormat::Svg;
            else if (EndsWith(r.file, ".pdf"))
                r.format = ExportFormat::Pdf;
            else
                return Fail("--export: Die Endung von „" + r.file +
                            "“ ist keine bekannte Dateiart; erlaubt: .png, .svg, .pdf.");
            exporting = true;
        } else if (arg == "--v") {
            const auto v = needValue("0.01 bis 0.99 in Schritten von 0.01");
            if (!v) return Fail(out.error);
            // Positions 1 to 99 are hundredths: "0.5" becomes 50, while "0" and "1", the latter
            // position 100, fall outside.
            r.vPosition = GridPosition(*v, 2, 1, 99);
            if (!r.vPosition)
                return Fail("--v: „" + *v +
                            "“ ist keine Geschwindigkeit des Rollbalkens; erlaubt: 0.01 bis "
                            "0.99 in Schritten von 0.01.");
        } else if (arg == "--k") {
            const auto v = needValue("1.01 bis 5.00 in Schritten von 0.01");
            if (!v) return Fail(out.error);
            // "5" becomes 500 and is allowed; "1" becomes 100, one step below the lowest position.
            r.kPosition = GridPosition(*v, 2, 101, 500);
            if (!r.kPosition)
                return Fail("--k: „" + *v +
                            "“ ist kein Dopplerfaktor des Rollbalkens; erlaubt: 1.01 bis "
                            "5.00 in Schritten von 0.01.");
        } else if (arg == "--T") {
            const auto v = needValue("1.0 bis 10.0 in Schritten von 0.1");
            if (!v) return Fail(out.error);
            // This bar has one decimal, so "2.5" becomes 25 and "2.55" is refused.
            r.tPosition = GridPosition(*v, 1, 10, 100);
            if (!r.tPosition)
                return Fail("--T: „" + *v +
                            "“ ist kein Zeitintervall des Rollbalkens; erlaubt: 1.0 bis "
                            "10.0 in Schritten von 0.1.");
        } else if (arg == "--u") {
            const auto v = needValue("0.01 bis 0.99 in Schritten von 0.01");
            if (!v) return Fail(out.error);
            // Whether --u applies is decided after the loop, since --show or --kind may still
            // follow.
            r.uPosition = GridPosition(*v, 2, 1, 99);
            if (!r.uPosition)
                return Fail("--u: „" + *v +
                            "“ ist keine Geschwindigkeit des Rollbalkens; erlaubt: 0.01 bis "
                            "0.99 in Schritten von 0.01.");
        } else if (arg == "--show") {
            const auto v = needValue("ks, w2, zeichne, gz, go, ks2, zwillinge, addition");
            if (!v) return Fail(out.error);
            bool found = false;
            for (const ShowName& s : kShows)
                if (*v == s.name) {
                    r.show = s.show;
                    found = true;
                }
            if (!found)
                return Fail("--show: Eine Zeichnung „" + *v +
                            "“ gibt es nicht; erlaubt: ks, w2, zeichne, gz, go, ks2, zwillinge, "
                            "addition.");
        } else if (arg == "--scale") {
            const auto v = needValue("1, 2 oder 4");
            if (!v) return Fail(out.error);
            // The whole text must be one of these digits, so "02" is refused and subtracting '0'
            // gives the number.
            if (*v == "1" || *v == "2" || *v == "4")
                r.scale = (*v)[0] - '0';
            else
                return Fail("--scale: „" + *v + "“ ist keine Auflösung; erlaubt: 1, 2 oder 4.");
            // Scale has a default of 2, so a separate flag is needed to object to "--scale 2" with
            // a format other than PNG.
            scaleGiven = true;
        }
    }
    // Comes before the modes part ways, so the rule holds for a figure and a worksheet alike.
    if (r.vPosition && r.kPosition)
        return Fail(
            "--v und --k sind beide angegeben; erlaubt ist eine von beiden (sie stellen "
            "einander ein).");
    if (!worksheetFile.empty()) {
        if (exporting)
            return Fail("--export und --worksheet zugleich; erlaubt: eine der beiden Optionen");
        if (!figureOnly.empty())
            return Fail("Option " + figureOnly +
                        " gilt nur für --export; erlaubt mit --worksheet: --v, --k, --T, --u, "
                        "--kind");
        // Judged by the final kind: without --kind it is Zeichne, so --u is refused then too.
        if (r.uPosition && out.worksheet.kind != worksheet::Kind::Addition)
            return Fail("Option --u gilt nur für --kind addition");
        // Moves the shared positions from the export request to the worksheet request. A position
        // that was not given stays empty and keeps the bar where it stands at start-up.
        out.worksheet.file = worksheetFile;
        out.worksheet.vPosition = r.vPosition;
        out.worksheet.kPosition = r.kPosition;
        out.worksheet.tPosition = r.tPosition;
        out.worksheet.uPosition = r.uPosition;
        out.action = CommandLine::Action::Worksheet;
        return out;
    }
    // Reached only without --worksheet, so an option that belongs to it is an error here, even
    // next to --export.
    if (kindGiven) return Fail("Option --kind braucht --worksheet DATEI");
    if (!sheetOnly.empty()) return Fail("Option " + sheetOnly + " braucht --worksheet DATEI");
    // Options such as "--T 2" alone do not open the window with that value but are refused; only
    // when none was given does the action stay Run.
    if (!exporting) {
        if (!firstExportOption.empty())
            return Fail("Die Option " + firstExportOption + " braucht --export DATEI.");
        return out;
    }
    // From here on a figure is exported, and its options are checked against the final drawing and
    // format.
    if (r.uPosition && r.show != ExportShow::Addition)
        return Fail("--u gilt nur für --show addition.");
    if (scaleGiven && r.format != ExportFormat::Png)
        return Fail("--scale gilt nur für .png-Dateien; erlaubt bei .svg und .pdf: kein --scale.");
    if (r.equalScale && r.format != ExportFormat::Pdf)
        return Fail(
            "--equal-scale gilt nur für .pdf-Dateien; .png und .svg zeigen das Diagramm im "
            "Maßstab des Fensters.");
    out.action = CommandLine::Action::Export;
    return out;
}

// Restates names, ranges and defaults as plain text that nothing ties to the parser, so a change
// to an option above has to be repeated here by hand.
std::string HelpText(const std::string& program) {
    // As many blanks as the program name has bytes, standing in for the name on continuation
    // lines.
    const std::string indent(program.size(), ' ');
    return "Aufruf: " + program +
           " [--version] [--help]\n"
           "        " +
           program +
           " --export DATEI [--v V | --k K] [--T T] [--show WAS]\n"
           "        " +
           indent +
           " [--u U] [--no-caption] [--scale N] [--equal-scale]\n"
           "       " +
           program +
           " --worksheet DATEI [--v V | --k K] [--T T] [--u U] [--kind ART]\n"
           "        " +
           indent +
           " [--variant A|B] [--hints]\n"
           "Zeichnet Raum-Zeit-Diagramme zu Bondis k-Kalkül.\n"
           "Ohne Argumente öffnet es sein Fenster.\n"
           "\n"
           "  --export DATEI  schreibt das Bild in DATEI, ohne ein Fenster zu öffnen; die\n"
           "                  Endung bestimmt die Art: .png, .svg oder .pdf (A4-Seite)\n"
           "  --v V           Geschwindigkeit, 0.01 bis 0.99 in Schritten von 0.01\n"
           "                  (mit Punkt oder Komma)\n"
           "  --k K           Dopplerfaktor, 1.01 bis 5.00 in Schritten von 0.01 (statt --v)\n"
           "  --T T           Zeitintervall, 1.0 bis 10.0 in Schritten von 0.1\n"
           "  --show WAS      die Zeichnung, benannt nach ihrem Knopf:\n"
           "                    ks       „Koordinatensystem (S)“\n"
           "                    w2       „Weltlinie von Zweistein“\n"
           "                    zeichne  „Zeichne“ (ohne --show)\n"
           "                    gz       „Linien gleicher Zeit (S' )“\n"
           "                    go       „Linien gleichen Ortes (S' )“\n"
           "                    ks2      „S'-Koordinatensystem“\n"
           "                    zwillinge  „Reise zeichnen“ (Ansicht, Zwillingsparadoxon)\n"
           "                    addition   „Dreistein zeichnen“ (Ansicht,\n"
           "                               Geschwindigkeitsaddition)\n"
           "  --u U           für addition: Dreisteins Geschwindigkeit gegenüber Zweistein,\n"
           "                  0.01 bis 0.99 in Schritten von 0.01\n"
           "  --no-caption    nur das Diagramm mit seinen Achsennamen, ohne Titel und\n"
           "                  Beschriftung\n"
           "  --scale N       Auflösung eines PNG-Bildes: 1, 2 (ohne --scale) oder 4 Pixel\n"
           "                  je Bildschirmpixel\n"
           "  --equal-scale   Gleicher Maßstab für eine .pdf-Seite: 1 s so lang wie 1 Ls,\n"
           "                  das Licht läuft unter 45°\n"
           "  --worksheet DATEI  schreibt ein Arbeitsblatt als PDF (A4, Aufgaben und\n"
           "                  Lösungen auf eigenen Seiten), ohne ein Fenster zu öffnen\n"
           "  --kind ART      das Arbeitsblatt: zeichne (Lichtblitz-Konstruktion, ohne\n"
           "                  --kind), ks2 (S'-Koordinaten ablesen), zwillinge\n"
           "                  (Zwillingsparadoxon) oder addition (Geschwindigkeitsaddition,\n"
           "                  mit --u)\n"
           "  --variant A|B   die Gruppe: A mit den angegebenen Werten, B mit anderen\n"
           "                  Werten derselben Schwierigkeit\n"
           "  --hints         die Fragen mit ihren Formeln (Formelhilfen)\n"
           "  --help, /?      dieser Text\n"
           "  --version       Name und Version des Programms\n"
           "Nicht angegebene Werte behalten ihre Stellung beim Start. Rückgabewert: 0 Bild\n"
           "geschrieben, 2 falsches Argument, Datei nicht beschreibbar oder Arbeitsblatt\n"
           "nicht lösbar, weil seine Konstruktion das Diagramm verlässt (dann wird nichts\n"
           "geschrieben).\n";
}
