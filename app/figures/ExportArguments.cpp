/*
 * Turns the command line into one action with its checked request, and supplies the help text.
 * Arguments are read left to right: options meant for Qt are skipped, the program's own are split
 * from their values and stored, and numbers become whole scroll bar positions. Rules about
 * combinations are tested after the last argument, so the order of the options does not matter to
 * them. The first error found ends the parse and is the one reported.
 */
#include "app/figures/ExportArguments.h"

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
// These match only without "=": "--reverse=1" is not taken for Qt's flag and ends as an unknown
// option.
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "nograb",
                                                      "dograb",  "sync",        "testability"};

// Compares without regard to ASCII case, so "Bild.PNG" ends with ".png". Only `s` is lowered:
// `tail` must be given in lower case.
bool EndsWith(const std::string& s, std::string_view tail) {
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
// The names are matched exactly, so "KS" is refused. The messages for --show and the help text
// spell out the same names by hand; a new entry has to be added there too.
constexpr std::array<ShowName, 8> kShows = {{{"ks", ExportShow::KS},
                                             {"w2", ExportShow::W2},
                                             {"zeichne", ExportShow::Zeichne},
                                             {"gz", ExportShow::GleichZeit},
                                             {"go", ExportShow::GleichOrt},
                                             {"ks2", ExportShow::KS2},
                                             {"zwillinge", ExportShow::Zwillinge},
                                             {"addition", ExportShow::Addition}}};

// Starts from a fresh CommandLine, so nothing parsed before the error reaches the caller,
// platformGiven included.
CommandLine Fail(std::string message) {
    CommandLine c;
    c.action = CommandLine::Action::Error;
    c.error = std::move(message);
    return c;
}

}  // namespace

// Reads a decimal number as a count of bar steps, in integers throughout so that no rounding can
// shift a step. With two decimals "0,6" gives whole 0 and fraction 6, padded to 60; the scale is
// 100 and the position 0 * 100 + 60 = 60. Empty text, signs, blanks and values outside min to max
// give nullopt.
std::optional<int> GridPosition(const std::string& text, int decimals, int min, int max) {
    std::size_t i = 0;
    long long whole = 0;
    int digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        // A seventh digit before the point is refused, leading zeros included, which keeps `whole`
        // far from overflow.
        if (digits >= 6) return std::nullopt;
        whole = whole * 10 + (text[i] - '0');
    }
    long long fraction = 0;
    int places = 0;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            // Digits beyond the bar's precision may only be zeros: with two decimals "0.600" is
            // 60, while "0.605" is refused.
            if (places < decimals) {
                fraction = fraction * 10 + (text[i] - '0');
            } else if (text[i] != '0') {
                return std::nullopt;  // between two steps of the bar
            }
            ++places;
            // Counting these digits too lets ".5" pass, while a lone "." still has none and is
            // refused below.
            digits += 1;
        }
    }
    // Anything left over, as the "x" in "0.5x", makes the whole text invalid.
    if (i != text.size() || digits == 0) return std::nullopt;
    // `places` also counts surplus zeros, hence the min(): "0.600" needs no padding.
    for (int p = std::min(places, decimals); p < decimals; ++p) fraction *= 10;
    long long scale = 1;
    for (int p = 0; p < decimals; ++p) scale *= 10;
    const long long position = whole * scale + fraction;
    if (position < min || position > max) return std::nullopt;
    return int(position);
}

// `args` must not hold the program's name, since a bare word is an error. Values are stored in
// `out` as they are read; the action is set only once the checks for it have passed.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine out;
    ExportRequest& r = out.request;
    bool exporting = false, scaleGiven = false, kindGiven = false;
    std::string worksheetFile;
    std::string figureOnly;  // the first option that applies to --export alone
    std::vector<std::string> seen;
    // Names the option in the message when no file option is given. --kind stays out of it because
    // it has a message of its own.
    std::string firstExportOption;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // Ends the parse at once: after "--help" nothing more is checked, but an error further
        // left has already been reported.
        if (arg == "--help" || arg == "-h") {
            out.action = CommandLine::Action::Help;
            return out;
        }
        if (arg == "--version") {
            out.action = CommandLine::Action::Version;
            return out;
        }
        // Qt's options, with one dash or two, their value after a blank or '='.
        if (arg.size() > 1 && arg[0] == '-') {
            // "-platform" and "--platform=x" both give the key "platform". Qt's names are tested
            // before the program's own, so a new option must not share a name with them.
            std::string bare = arg.substr(arg[1] == '-' ? 2 : 1);
            const std::size_t eq = bare.find('=');
            const std::string key = bare.substr(0, eq);
            bool qt = false;
            for (std::string_view o : kQtOptionsWithValue) {
                if (key != o) continue;
                qt = true;
                // The value is stepped over here; otherwise the next round would take it for an
                // argument of its own.
                if (eq == std::string::npos) {
                    if (i + 1 >= args.size()) return Fail("option " + arg + " needs a value");
                    ++i;
                }
                if (key == "platform") out.platformGiven = true;
            }
            for (std::string_view o : kQtFlags) qt = qt || (eq == std::string::npos && key == o);
            if (qt) continue;
        }
        // Our own options: --name VALUE or --name=VALUE.
        std::string value;
        bool hasValue = false;
        // Splits at the first "=", so "--export=a=b.png" keeps "a=b.png" as its value. `arg` is
        // cut to the bare name, which the comparisons below rely on.
        if (const std::size_t eq = arg.find('=');
            arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        // Takes the text after "=", even if empty, or else consumes the next argument by advancing
        // `i`, whatever it begins with: in "--v --k" the value of --v is "--k". So it may be
        // called only once per option.
        const auto needValue = [&](const std::string& allowed) -> std::optional<std::string> {
            if (hasValue) return value;
            if (i + 1 < args.size()) return args[++i];
            out.error = "option " + arg + " needs a value: " + allowed;
            return std::nullopt;
        };
        // Has to agree with the branches below: a name listed only here would be accepted without
        // effect. Case counts, --T being the interval.
        const bool known = arg == "--export" || arg == "--v" || arg == "--k" || arg == "--T" ||
                           arg == "--show" || arg == "--no-caption" || arg == "--scale" ||
                           arg == "--u" || arg == "--worksheet" || arg == "--kind";
        if (!known) {
            if (!arg.empty() && arg[0] == '-')
                return Fail("unknown option " + arg +
                            "; allowed: --export FILE [--v V | --k K] [--T T] [--show WHAT] "
                            "[--u U] [--no-caption] [--scale N], --worksheet FILE [--v V | --k K] "
                            "[--T T] [--kind KIND], --help, --version");
            return Fail("unexpected argument '" + arg +
                        "'; allowed: --export FILE [options], "
                        "--help, --version");
        }
        // The value is already split off, so "--v=0.6" and "--v 0.6" count as the same option.
        for (const std::string& s : seen)
            if (s == arg) return Fail("option " + arg + " is given twice");
        seen.push_back(arg);
        if (arg != "--export" && arg != "--worksheet" && arg != "--kind" &&
            firstExportOption.empty())
            firstExportOption = arg;
        if ((arg == "--show" || arg == "--no-caption" || arg == "--scale") && figureOnly.empty())
            figureOnly = arg;
        if (arg == "--no-caption") {
            if (hasValue) return Fail("option --no-caption takes no value");
            r.caption = false;
            continue;
        }
        if (arg == "--worksheet") {
            const auto v = needValue("ein Dateiname mit der Endung .pdf");
            if (!v) return Fail(out.error);
            // An empty name is refused here, so that after the loop a filled worksheetFile can
            // stand for "option given".
            if (v->empty() || !EndsWith(*v, ".pdf"))
                return Fail("--worksheet: „" + *v +
                            "“ ist kein Name einer PDF-Datei; erlaubt: ein Dateiname mit der "
                            "Endung .pdf");
            worksheetFile = *v;
        } else if (arg == "--kind") {
            const auto v = needValue(worksheet::KindNames());
            if (!v) return Fail(out.error);
            const auto kind = worksheet::KindNamed(*v);
            if (!kind)
                return Fail("--kind: unbekannte Art „" + *v +
                            "“; erlaubt: " + worksheet::KindNames());
            out.worksheet.kind = *kind;
            kindGiven = true;
        } else if (arg == "--export") {
            const auto v = needValue("a file name ending in .png, .svg or .pdf");
            if (!v) return Fail(out.error);
            r.file = *v;
            if (r.file.empty())
                return Fail("--export needs a file name ending in .png, .svg or .pdf");
            if (EndsWith(r.file, ".png"))
                r.format = ExportFormat::Png;
            else if (EndsWith(r.file, ".svg"))
                r.format = ExportFormat::Svg;
            else if (EndsWith(r.file, ".pdf"))
                r.format = ExportFormat::Pdf;
            else
                return Fail("--export: unknown file type of '" + r.file +
                            "'; allowed extensions: .png, .svg, .pdf");
            exporting = true;
        } else if (arg == "--v") {
            const auto v = needValue("0.01 to 0.99 in steps of 0.01");
            if (!v) return Fail(out.error);
            // Two decimals make steps of 0.01: "0.6" and "0,60" both become 60, within 1 to 99.
            r.vPosition = GridPosition(*v, 2, 1, 99);
            if (!r.vPosition)
                return Fail("--v: '" + *v +
                            "' is no speed of the scroll bar; allowed: 0.01 to 0.99 "
                            "in steps of 0.01");
        } else if (arg == "--k") {
            const auto v = needValue("1.01 to 5.00 in steps of 0.01");
            if (!v) return Fail(out.error);
            // "1.5" becomes 150, and "1" is refused because 100 lies below the lower bound of 101.
            r.kPosition = GridPosition(*v, 2, 101, 500);
            if (!r.kPosition)
                return Fail("--k: '" + *v +
                            "' is no Doppler factor of the scroll bar; allowed: "
                            "1.01 to 5.00 in steps of 0.01");
        } else if (arg == "--T") {
            const auto v = needValue("1.0 to 10.0 in steps of 0.1");
            if (!v) return Fail(out.error);
            // One decimal only: "2.5" becomes 25, and "2.55" falls between two steps.
            r.tPosition = GridPosition(*v, 1, 10, 100);
            if (!r.tPosition)
                return Fail("--T: '" + *v +
                            "' is no interval of the scroll bar; allowed: 1.0 to "
                            "10.0 in steps of 0.1");
        } else if (arg == "--u") {
            const auto v = needValue("0.01 to 0.99 in steps of 0.01");
            if (!v) return Fail(out.error);
            r.uPosition = GridPosition(*v, 2, 1, 99);
            if (!r.uPosition)
                return Fail("--u: '" + *v +
                            "' is no speed of the scroll bar; allowed: 0.01 to 0.99 "
                            "in steps of 0.01");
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
                return Fail("--show: unknown drawing '" + *v +
                            "'; allowed: ks, w2, zeichne, gz, go, ks2, zwillinge, addition");
        } else if (arg == "--scale") {
            const auto v = needValue("1, 2 or 4");
            if (!v) return Fail(out.error);
            if (*v == "1" || *v == "2" || *v == "4")
                r.scale = (*v)[0] - '0';
            else
                return Fail("--scale: '" + *v + "' is no scale; allowed: 1, 2 or 4");
            // Remembered apart, because r.scale cannot tell a given value from its default.
            scaleGiven = true;
        }
    }
    if (r.vPosition && r.kPosition)
        return Fail("--v and --k both given; allowed: one of them (they set each other)");
    // --v, --k, --T and --u were all read into the export request and are copied across only here,
    // so the two modes share their parsing and ranges.
    if (!worksheetFile.empty()) {
        if (exporting)
            return Fail("--export und --worksheet zugleich; erlaubt: eine der beiden Optionen");
        if (!figureOnly.empty())
            return Fail("Option " + figureOnly +
                        " gilt nur für --export; erlaubt mit --worksheet: --v, --k, --T, --u, "
                        "--kind");
        if (r.uPosition && out.worksheet.kind != worksheet::Kind::Addition)
            return Fail("Option --u gilt nur für --kind addition");
        out.worksheet.file = worksheetFile;
        out.worksheet.vPosition = r.vPosition;
        out.worksheet.kPosition = r.kPosition;
        out.worksheet.tPosition = r.tPosition;
        out.worksheet.uPosition = r.uPosition;
        out.action = CommandLine::Action::Worksheet;
        return out;
    }
    // Worksheets have returned by now, so --kind is refused both alone and beside --export.
    if (kindGiven) return Fail("Option --kind braucht --worksheet DATEI");
    // With neither file option, a leftover drawing option is an error. Otherwise `out` goes back
    // with its action untouched, though platformGiven may be set.
    if (!exporting) {
        if (!firstExportOption.empty())
            return Fail("option " + firstExportOption + " needs --export FILE");
        return out;
    }
    // Tested against the final r.show, so --u may stand before --show.
    if (r.uPosition && r.show != ExportShow::Addition)
        return Fail("--u applies to --show addition only");
    if (scaleGiven && r.format != ExportFormat::Png)
        return Fail("--scale applies to .png files only; allowed for .svg and .pdf: no --scale");
    out.action = CommandLine::Action::Export;
    return out;
}

// The ranges and names here are typed out and not taken from the parser's checks, so a change to
// either has to be made in both.
std::string HelpText(const std::string& program) {
    return "Usage: " + program +
           " [--version] [--help]\n"
           "       " +
           program +
           " --export FILE [--v V | --k K] [--T T] [--show WHAT] [--u U] [--no-caption]\n"
           "         [--scale N]\n"
           "       " +
           program +
           " --worksheet FILE [--v V | --k K] [--T T] [--u U] [--kind KIND]\n"
           "Draws space-time diagrams of Bondi's k-calculus.\n"
           "Without arguments it opens its window.\n"
           "\n"
           "  --export FILE  write the figure to FILE without opening a window; the type\n"
           "                 follows the extension: .png, .svg or .pdf (A4 page)\n"
           "  --v V          speed, 0.01 to 0.99 in steps of 0.01 (point or comma)\n"
           "  --k K          Doppler factor, 1.01 to 5.00 in steps of 0.01 (instead of --v)\n"
           "  --T T          interval, 1.0 to 10.0 in steps of 0.1\n"
           "  --show WHAT    the drawing: ks, w2, zeichne (default), gz, go, ks2, zwillinge\n"
           "                 (Zwillingsparadoxon), addition (Geschwindigkeitsaddition)\n"
           "  --u U          for addition: Dreistein's speed relative to Zweistein, 0.01 to\n"
           "                 0.99 in steps of 0.01\n"
           "  --no-caption   the diagram and its axis names alone, without title and caption\n"
           "  --scale N      PNG resolution: 1, 2 (default) or 4 pixels per screen pixel\n"
           "  --worksheet FILE  ein Arbeitsblatt als PDF schreiben (A4, Aufgaben und Lösungen\n"
           "                 auf eigenen Seiten), ohne ein Fenster zu öffnen\n"
           "  --kind KIND    das Arbeitsblatt: zeichne (Lichtblitz-Konstruktion, Standard),\n"
           "                 ks2 (S'-Koordinaten ablesen), zwillinge (Zwillingsparadoxon)\n"
           "                 oder addition (Geschwindigkeitsaddition, mit --u)\n"
           "  --help         this text\n"
           "  --version      the program's version\n"
           "Unset values keep their positions at start-up. Exit status: 0 written, 2 bad\n"
           "argument or file not writable (nothing written).\n";
}
