#include "logic/text/WorksheetText.h"

namespace worksheet {

namespace {

constexpr const char* kBlank = "__________";

std::string Numbered(int n, const std::string& text) { return std::to_string(n) + ". " + text; }

bool Zero(const std::string& s) {
    return s.find_first_not_of("0.,- ") == std::string::npos && !s.empty();
}

}  // namespace

std::optional<Kind> KindNamed(std::string_view name) {
    if (name == "zeichne") return Kind::Zeichne;
    if (name == "ks2") return Kind::KS2;
    if (name == "zwillinge") return Kind::Zwillinge;
    if (name == "addition") return Kind::Addition;
    return std::nullopt;
}

std::string KindNames() { return "zeichne, ks2, zwillinge, addition"; }

std::array<Event, 3> Ks2Events() {
    return {{{'A', 5.0f, 10.0f}, {'B', 10.0f, 15.0f}, {'C', 5.0f, 15.0f}}};
}

std::string Title(Kind kind, bool solution) {
    const std::string head = solution ? "Lösungen: " : "Arbeitsblatt: ";
    switch (kind) {
        case Kind::Zeichne:
            return head + "Lichtblitz-Konstruktion";
        case Kind::KS2:
            return head + "S'-Koordinaten ablesen";
        case Kind::Zwillinge:
            return head + "Zwillingsparadoxon";
        case Kind::Addition:
            return head + "Geschwindigkeitsaddition";
    }
    return head;
}

std::string NameLine() { return "Name: ______________________________   Datum: ______________"; }

std::string GivenLine(Kind kind, const std::string& v, const std::string& T) {
    if (kind == Kind::KS2) return "Gegeben: Zweistein bewegt sich mit v = " + v + ".";
    return "Gegeben: Zweistein bewegt sich mit v = " + v + "; Einstein sendet bei T = " + T +
           " s einen Lichtblitz.";
}

std::string Task(Kind kind) {
    if (kind == Kind::Zwillinge)
        return "Zweistein fliegt mit v, bis ihn Einsteins Lichtblitz erreicht, kehrt dort um "
               "und fliegt mit −v zu Einstein zurück. Zeichne seine Reise ein und beantworte "
               "die Fragen.";
    if (kind == Kind::Addition)
        return "Dreistein bewegt sich mit u relativ zu Zweistein. Zweistein sendet Einsteins "
               "Lichtblitz sofort an Dreistein weiter. Zeichne Dreisteins Weltlinie und den "
               "Lichtweg ein und beantworte die Fragen.";
    if (kind == Kind::KS2)
        return "Das Diagramm zeigt Zweisteins System S'. Lies die S'-Koordinaten t´ und x´ "
               "der Ereignisse A, B und C ab.";
    return "Zweistein reflektiert den Lichtblitz zu Einstein zurück. Ergänze die Konstruktion "
           "im Diagramm und beantworte die Fragen.";
}

std::vector<std::string> ZeichneQuestions() {
    const std::string b = kBlank;
    return {
        Numbered(1, "Wann empfängt Zweistein den Lichtblitz (nach seiner Uhr)?   t´ = " + b + " s"),
        Numbered(2, "An welchem Ort x wird der Lichtblitz reflektiert?   x = " + b + " Ls"),
        Numbered(3, "Zu welcher Zeit t wird er reflektiert?   t = " + b + " s"),
        Numbered(4, "Wann empfängt Einstein das reflektierte Signal?   t = " + b + " s"),
        Numbered(5, "Berechne den Lumiquot k aus v mit k = √((1 + v) / (1 − v)).   k = " + b),
    };
}

std::vector<std::string> ZeichneSolutions(const ZeichneResults& r) {
    const std::string outside = " (nicht innerhalb des Diagramms)";
    const auto value = [&](const std::string& s, const char* unit) {
        return Zero(s) ? std::string("–") + outside : s + unit;
    };
    return {
        Numbered(1, "Zweistein empfängt den Lichtblitz (nach seiner Uhr) bei t´ = " + r.tZweistein +
                        " s."),
        Numbered(2, "Die Reflexion: x = " + value(r.xReflection, " Ls")),
        Numbered(3, "Die Reflexion: t = " + value(r.tReflection, " s")),
        Numbered(4, "Einstein empfängt das reflektierte Signal bei t = " + value(r.tEcho, " s")),
        Numbered(5, "k = √((1 + v) / (1 − v)) = " + r.k),
    };
}

std::vector<std::string> ZwillingeQuestions() {
    const std::string b = kBlank;
    return {
        Numbered(1, "Berechne den Lumiquot k aus v.   k = " + b),
        Numbered(2, "Um wie viel altert Zweistein auf seiner Reise (2kT)?   " + b + " s"),
        Numbered(
            3, "Um wie viel altert Einstein, bis Zweistein zurück ist ((k² + 1)·T)?   " + b + " s"),
        Numbered(4, "Wie verhalten sich die beiden Alterungen ((k + 1/k) / 2)?   " + b),
    };
}

std::vector<std::string> ZwillingeSolutions(const TwinResults& r) {
    return {
        Numbered(1, "k = " + r.k),
        Numbered(2, "Zweistein altert um 2kT = " + r.zweisteinAge + " s."),
        Numbered(3, "Einstein altert um (k² + 1)·T = " + r.einsteinAge + " s."),
        Numbered(4, "Verhältnis (k + 1/k) / 2 = " + r.ratio),
    };
}

std::string AdditionGivenLine(const std::string& v, const std::string& u, const std::string& T) {
    return "Gegeben: Zweistein bewegt sich mit v = " + v +
           ", Dreistein relativ zu Zweistein mit "
           "u = " +
           u + "; Einstein sendet bei T = " + T + " s einen Lichtblitz.";
}

std::vector<std::string> AdditionQuestions() {
    const std::string b = kBlank;
    return {
        Numbered(1,
                 "Mit welcher Geschwindigkeit w bewegt sich Dreistein relativ zu Einstein "
                 "(w = (v + u) / (1 + v·u))?   w = " +
                     b),
        Numbered(2, "Welchen Lumiquot k₃ = k·k₂ hat Dreistein gegenüber Einstein?   k₃ = " + b),
        Numbered(3, "Wann empfängt Dreistein den Lichtblitz (nach seiner Uhr)?   " + b + " s"),
    };
}

std::vector<std::string> AdditionSolutions(const AdditionResults& r) {
    return {
        Numbered(1, "w = (v + u) / (1 + v·u) = " + r.w),
        Numbered(2, "k₃ = k·k₂ = " + r.k3),
        Numbered(3,
                 "Dreistein empfängt den Lichtblitz (nach seiner Uhr) bei " + r.reception + " s."),
    };
}

std::vector<std::string> Ks2Questions(const std::array<std::string, 3>& s) {
    std::vector<std::string> out;
    const std::array<Event, 3> events = Ks2Events();
    for (std::size_t i = 0; i < 3; ++i)
        out.push_back(std::string(1, events[i].name) + " " + s[i] + ":   t´ = " + kBlank +
                      " s   x´ = " + kBlank + " Ls");
    return out;
}

std::vector<std::string> Ks2Solutions(const std::array<std::string, 3>& s,
                                      const std::array<std::string, 3>& primed) {
    std::vector<std::string> out;
    const std::array<Event, 3> events = Ks2Events();
    for (std::size_t i = 0; i < 3; ++i)
        out.push_back(std::string(1, events[i].name) + " " + s[i] + ":   S'-Koordinaten " +
                      primed[i]);
    return out;
}

}  // namespace worksheet
