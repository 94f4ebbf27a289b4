/*
 * Puts the state of the diagram into German text, as a full description or as a short name. In
 * DiagramDescription most kinds of drawing return their sentence straight from the switch; the
 * light-flash construction goes on below it, where f.light decides how much is told. The helpers
 * supply fragments that bring their own closing blanks where more text follows, so the pieces join
 * without further separators.
 */
#include "logic/text/DiagramDescription.h"

namespace a11y {
namespace {

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    // Empty or all-blank text ends here, so the length below is never computed from npos.
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    // Blanks inside the text stay. For two blanks, "4.5" and one blank, first = 2 and last = 4, so
    // three characters are kept.
    return s.substr(first, last - first + 1);
}

std::string Axes(bool timeUp) {
    return timeUp ? "Zeit nach oben, Ort nach rechts." : "Zeit nach rechts, Ort nach oben.";
}

// "1 Blitz", "3 Blitze": a count with its noun in singular or plural.
std::string Count(int n, const char* one, const char* many) {
    // Only 1 takes the singular; 0 reads as a plural, as in "0 Echos".
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string Train(const DiagramFacts& f) {
    // With no flash sent the fragment is empty, and the caller's sentences close up around it.
    if (f.flashesSent <= 0) return {};
    return "Blitzfolge: " + Count(f.flashesSent, "Blitz", "Blitze") +
           " im Abstand T = " + Trimmed(f.T) + "; Zweistein empfängt " +
           std::to_string(f.flashesReceived) +
           " davon im Diagramm, im Abstand kT nach seiner Uhr; Einstein empfängt " +
           Count(f.echoesReceived, "Echo", "Echos") + ", im Abstand k²T. ";
}

// Ends without punctuation because callers continue either with a full stop or with ", T = ".
std::string Speed(const DiagramFacts& f) { return "v = " + Trimmed(f.v) + ", k = " + Trimmed(f.k); }

// The full stop is added here, so f.results should come without one; empty results leave no stray
// punctuation.
std::string Results(const DiagramFacts& f) { return f.results.empty() ? "" : f.results + ". "; }

}  // namespace

std::string DiagramDescription(const DiagramFacts& f) {
    // An unfinished sentence: each case using it adds its own ending. KS has a text of its own
    // because it names only Einstein's world line.
    const std::string lines = "Koordinatensystem (S) mit den Weltlinien von Einstein und Zweistein";
    switch (f.drawing) {
        case DrawingKind::None:
            return "Leer: noch nichts gezeichnet.";
        case DrawingKind::KS:
            return "Koordinatensystem (S) mit der Weltlinie von Einstein. " + Axes(f.timeUp);
        case DrawingKind::W2:
            return lines + ", " + Speed(f) + ". " + Axes(f.timeUp);
        case DrawingKind::GleichZeit:
            return lines + " und Linien gleicher Zeit (S'), " + Speed(f) + ". " + Axes(f.timeUp);
        case DrawingKind::GleichOrt:
            return lines + " und Linien gleichen Ortes (S'), " + Speed(f) + ". " + Axes(f.timeUp);
        case DrawingKind::KS2:
            return lines + " und S'-Koordinatensystem (Linien gleicher Zeit und gleichen Ortes), " +
                   Speed(f) + ". " + Axes(f.timeUp);
        case DrawingKind::Zwillinge:
            return "Zwillingsparadoxon: Zweisteins Reise hin und zurück mit " + Speed(f) +
                   ", T = " + Trimmed(f.T) + ". " + Results(f) + Axes(f.timeUp);
        case DrawingKind::Addition:
            return "Geschwindigkeitsaddition: Weltlinien von Einstein, Zweistein und Dreistein "
                   "mit " +
                   Speed(f) + ", T = " + Trimmed(f.T) + ". " + Results(f) + Axes(f.timeUp);
        case DrawingKind::Zeichne:
            // The one case that leaves the switch; its text is built step by step below.
            break;
    }
    // Zweistein's reception time is given before f.light is tested, so it is stated even when the
    // reception lies outside the diagram.
    std::string out = "Lichtblitz-Konstruktion mit " + Speed(f) + ", T = " + Trimmed(f.T) + ". " +
                      "Zweistein empfängt Lichtblitz (nach seiner Uhr): " + Trimmed(f.tZweistein) +
                      ". ";
    // Returns before the reflection and echo values, which are therefore left out; the flash train
    // and axes still follow.
    if (f.light == LightPaths::NotReceived)
        return out + "Lichtblitz wird von Zweistein nicht innerhalb des Diagramms empfangen! " +
               Train(f) + Axes(f.timeUp);
    out += "Reflexions-Ereignis (von Einstein aus gemessen): x = " + Trimmed(f.xReflection) +
           ", t = " + Trimmed(f.tReflection) + ". " +
           "Einstein empfängt das reflektierte Signal zum Zeitpunkt " + Trimmed(f.tEcho) + ". ";
    // The echo time has already been stated, so this only adds that it falls outside the diagram.
    if (f.light == LightPaths::EchoOutside)
        out +=
            "Reflektierter Lichtblitz wird von Einstein nicht innerhalb des Diagramms "
            "empfangen! ";
    return out + Train(f) + Axes(f.timeUp);
}

std::string DiagramState(DrawingKind drawing) {
    switch (drawing) {
        case DrawingKind::None:
            return "leer";
        case DrawingKind::KS:
            return "Koordinatensystem";
        case DrawingKind::W2:
            return "Weltlinie von Zweistein";
        case DrawingKind::GleichZeit:
            return "Linien gleicher Zeit";
        case DrawingKind::GleichOrt:
            return "Linien gleichen Ortes";
        case DrawingKind::KS2:
            return "S′-Koordinatensystem";
        case DrawingKind::Zeichne:
            return "Lichtblitz-Konstruktion";
        case DrawingKind::Zwillinge:
            return "Zwillingsparadoxon";
        case DrawingKind::Addition:
            return "Geschwindigkeitsaddition";
    }
    // Reached only by a value that matches none of the cases, which gives an empty name.
    return {};
}

}  // namespace a11y
