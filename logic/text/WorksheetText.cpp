/*
 * Composes the German text of a worksheet and of its solutions, one string per line or paragraph.
 * For three of the kinds Questions supplies the tasks and a function per kind supplies the
 * answers; the ks2 sheet has its own pair, because its first task lists events passed in by the
 * caller. Numbers arrive as field texts and go through the printed helpers for typesetting, and
 * nothing is calculated here. Question and answer are linked by their number alone, so the two
 * lists of a kind must be changed together.
 */
#include "logic/text/WorksheetText.h"

#include "logic/text/PrintedNumber.h"

namespace worksheet {

namespace {

// The place to write an answer. Where a line starts with it or with kGap, one operand of the first
// + has to be a std::string, since two character pointers cannot be added.
constexpr const char* kBlank = "__________";
constexpr const char* kGap = "   ";

std::string Numbered(int n, const std::string& text) { return std::to_string(n) + ". " + text; }

// A blank with its unit: "__________ s".
std::string BlankIn(const char* unit) { return printed::WithUnit(kBlank, unit); }

// Results go through printed::Result and the given values through printed::Given, which drops
// trailing zeros. Using the wrong one would change how many decimals the sheet shows.
std::string R(const std::string& field) { return printed::Result(field); }
std::string RU(const std::string& field, const char* unit) {
    return printed::WithUnit(printed::Result(field), unit);
}

// A question, its formula in brackets where hints are asked for, its blanks.
std::string Ask(int n, const std::string& question, const char* hint, bool hints,
                const std::string& blanks) {
    // The order is fixed: question, hint in brackets, gap, blanks. Drawing and reasoning tasks
    // pass an empty `blanks` and so get no trailing gap.
    std::string s = question;
    // Tasks without a formula pass nullptr, and the test on `hint` has to come first because a
    // std::string must not be built from a null pointer.
    if (hints && hint) s += std::string(" (") + hint + ")";
    if (!blanks.empty()) s += kGap + blanks;
    return Numbered(n, s);
}

// Puts the typographic minus before the magnitude, as to_string would write a hyphen: -5 becomes
// kMinus followed by "5". Used for the whole-number coordinates read off the grid.
std::string Signed(int value) {
    return value < 0 ? printed::kMinus + std::to_string(-value) : std::to_string(value);
}

}  // namespace

// The match is exact and case-sensitive, so "KS2" gives no kind. A new kind needs its name here
// and in KindNames, which is a separate literal.
std::optional<Kind> KindNamed(std::string_view name) {
    if (name == "zeichne") return Kind::Zeichne;
    if (name == "ks2") return Kind::KS2;
    if (name == "zwillinge") return Kind::Zwillinge;
    if (name == "addition") return Kind::Addition;
    return std::nullopt;
}

std::string KindNames() { return "zeichne, ks2, zwillinge, addition"; }

// The prefix depends on `solution` alone, so a worksheet and its solutions carry the same topic
// and group and can be matched on paper.
std::string Title(Kind kind, bool solution, char group) {
    std::string title = solution ? "Lösungen: " : "Arbeitsblatt: ";
    switch (kind) {
        case Kind::Zeichne:
            title += "Lichtblitz-Konstruktion";
            break;
        case Kind::KS2:
            title += "S\u2032-Koordinaten ablesen";
            break;
        case Kind::Zwillinge:
            title += "Zwillingsparadoxon";
            break;
        case Kind::Addition:
            title += "Geschwindigkeitsaddition";
            break;
    }
    // The default group 0 is the null character and means no group; without this test it would be
    // written into the title.
    if (group) title += std::string(", Gruppe ") + group;
    return title;
}

std::string NameLine() { return "Name: ______________________________   Datum: ______________"; }

// v and T are typeset before the switch because several sentences share them, though the ks2
// sentence leaves T out. g.u is read for the addition kind alone, so other callers may leave it
// empty.
std::string GivenLine(Kind kind, const Given& g) {
    const std::string v = printed::Given(g.v);
    const std::string T = printed::WithUnit(printed::Given(g.T), "s");
    switch (kind) {
        case Kind::KS2:
            return "Gegeben: Zweistein bewegt sich mit v = " + v + " relativ zu Einstein.";
        case Kind::Addition:
            return "Gegeben: Zweistein bewegt sich mit v = " + v +
                   " relativ zu Einstein, Dreistein mit u = " + printed::Given(g.u) +
                   " relativ zu Zweistein; Einstein sendet bei T = " + T + " einen Lichtblitz.";
        // Both kinds start from the same flash and leave the switch for the shared sentence below
        // it. Listing them, instead of using a default, lets a compiler warn when a new Kind is
        // not handled.
        case Kind::Zeichne:
        case Kind::Zwillinge:
            break;
    }
    return "Gegeben: Zweistein bewegt sich mit v = " + v +
           " relativ zu Einstein; Einstein sendet bei T = " + T + " einen Lichtblitz.";
}

// The text fixes the assumptions the formulas in Questions rest on: an immediate reflection or
// relay, equal speed out and back, and a common origin at time 0.
std::string Task(Kind kind) {
    switch (kind) {
        case Kind::Zwillinge:
            return "Zweistein fliegt mit v von Einstein fort. Wo ihn Einsteins Lichtblitz "
                   "erreicht, kehrt er um und fliegt mit derselben Geschwindigkeit zu Einstein "
                   "zurück. Beide Uhren zeigen beim Start 0\u202Fs.";
        case Kind::Addition:
            return "Dreistein fliegt mit u relativ zu Zweistein in dieselbe Richtung und ist "
                   "mit beiden zur Zeit 0 am Ursprung. Zweistein sendet Einsteins Lichtblitz "
                   "sofort an Dreistein weiter. k\u2082 ist der Faktor k von Dreistein "
                   "gegenüber Zweistein, zur Geschwindigkeit u.";
        // The spacing of 5 s and 5 Ls named here must agree with the steps of 5 in which SceneOf
        // draws the lines and Ks2Crossings picks the events.
        case Kind::KS2:
            return "Das Diagramm zeigt Zweisteins Koordinatenlinien: Linien gleicher Zeit t\u2032 "
                   "und gleichen Ortes x\u2032 im Abstand von 5\u202Fs und 5\u202FLs. "
                   "Lesen Sie ab und prüfen Sie mit der Lorentz-Transformation.";
        case Kind::Zeichne:
            break;
    }
    return "Einstein sendet bei T einen Lichtblitz zu Zweistein; Zweistein reflektiert ihn "
           "sofort zu Einstein zurück.";
}

// Each entry carries its number explicitly, and the solution functions repeat these numbers.
// Inserting or moving a question means renumbering here and in the matching solutions.
std::vector<std::string> Questions(Kind kind, bool hints) {
    const std::string k = "k = " + std::string(kBlank);
    const char* kHint = "k = √((1 + v) / (1 − v))";
    switch (kind) {
        // For v = 0.6 and T = 2 s the hints lead to k = 2, t′ = 4 s, x = 3 Ls and t = 5 s for the
        // reflection, and the echo at 8 s. The reflection lies midway between sending and echo, as
        // it must with light travelling at 45° both ways.
        case Kind::Zeichne:
            return {
                Ask(1, "Bestimmen Sie den Faktor k aus v.", kHint, hints, k),
                Ask(2,
                    "Zeichnen Sie den Lichtblitz zu Zweistein und das reflektierte Signal "
                    "zurück zu Einstein ein. Markieren Sie die Reflexion R.",
                    nullptr, hints, ""),
                Ask(3, "Bestimmen Sie, wann Zweistein den Lichtblitz nach seiner Uhr empfängt.",
                    "t\u2032 = kT", hints, "t\u2032 = " + BlankIn("s")),
                Ask(4, "Bestimmen Sie Ort und Zeit der Reflexion R in Einsteins System S.",
                    "x = v·t und t = T + x", hints,
                    "x = " + BlankIn("Ls") + kGap + "t = " + BlankIn("s")),
                Ask(5, "Bestimmen Sie, wann Einstein das reflektierte Signal empfängt.", "t = k²T",
                    hints, "t = " + BlankIn("s")),
                Ask(6, "Begründen Sie, warum jeder Lichtweg im Diagramm unter 45° verläuft.",
                    nullptr, hints, ""),
            };
        // The turning point is the reflection of the flash, so its hint is the one from the
        // construction. With v = 0.6 and T = 2 s Zweistein ages 2kT = 8 s and Einstein (k² + 1)·T
        // = 10 s; the ratio 1.25 equals (2 + 1/2) / 2 and also γ.
        case Kind::Zwillinge:
            return {
                Ask(1, "Bestimmen Sie den Faktor k aus v.", kHint, hints, k),
                Ask(2,
                    "Zeichnen Sie Zweisteins Reise ein. Bestimmen Sie, wo und wann "
                    "(in S) Zweistein umkehrt.",
                    "die Reflexion des Lichtblitzes: x = v·t und t = T + x", hints,
                    "x = " + BlankIn("Ls") + kGap + "t = " + BlankIn("s")),
                Ask(3, "Bestimmen Sie, um wie viel Zweistein auf seiner Reise altert.", "2kT",
                    hints, BlankIn("s")),
                Ask(4, "Bestimmen Sie, um wie viel Einstein bis zum Treffen altert.", "(k² + 1)·T",
                    hints, BlankIn("s")),
                Ask(5, "Bestimmen Sie das Verhältnis der Alterungen Einstein : Zweistein.",
                    "(k + 1/k) / 2 = γ", hints, kBlank),
                Ask(6,
                    "Begründen Sie, wer beim Treffen jünger ist und warum sich die Rollen "
                    "der Zwillinge nicht vertauschen lassen.",
                    nullptr, hints, ""),
            };
        // The Doppler factors multiply where the speeds do not add. For v = u = 0.6 both factors
        // are 2, so k₃ = 4 and w = 1.2 / 1.36, about 0.88 and not 1.2; a flash sent at T = 2 s is
        // received at 8 s on Dreistein's clock.
        case Kind::Addition:
            return {
                Ask(1,
                    "Bestimmen Sie k (Einstein – Zweistein) und k\u2082 (Zweistein – Dreistein).",
                    "k = √((1 + v) / (1 − v)), k\u2082 ebenso mit u", hints,
                    k + kGap + "k\u2082 = " + kBlank),
                Ask(2, "Bestimmen Sie den Faktor k\u2083 von Dreistein gegenüber Einstein.",
                    "k\u2083 = k·k\u2082", hints, "k\u2083 = " + std::string(kBlank)),
                Ask(3, "Bestimmen Sie Dreisteins Geschwindigkeit w in Einsteins System S.",
                    "w = (v + u) / (1 + v·u)", hints, "w = " + std::string(kBlank)),
                Ask(4,
                    "Zeichnen Sie Dreisteins Weltlinie und den weitergesendeten Lichtblitz "
                    "ein. Bestimmen Sie, wann Dreistein den Lichtblitz nach seiner Uhr "
                    "empfängt.",
                    "k\u2083T", hints, BlankIn("s")),
                Ask(5, "Begründen Sie, warum w kleiner als v + u ist und kleiner als 1 bleibt.",
                    nullptr, hints, ""),
            };
        // These questions depend on the events, which this function is not given, so the kind
        // yields an empty list and callers use Ks2Questions.
        case Kind::KS2:
            break;
    }
    return {};
}

// One answer for each of the six questions, the drawing and reasoning tasks included. The formula
// is repeated before its value so that the solution can be followed on sheets printed without
// hints.
std::vector<std::string> ZeichneSolutions(const ZeichneResults& r) {
    return {
        Numbered(1, "k = " + R(r.k) + "."),
        Numbered(2,
                 "Siehe Diagramm: der Lichtblitz von T nach R, das reflektierte Signal von R "
                 "zurück zu Einstein."),
        Numbered(3, "t\u2032 = kT = " + RU(r.tZweistein, "s") + "."),
        Numbered(4, "R: x = " + RU(r.xReflection, "Ls") + ", t = " + RU(r.tReflection, "s") + "."),
        Numbered(5, "t = k²T = " + RU(r.tEcho, "s") + "."),
        Numbered(6,
                 "Licht legt in 1\u202Fs genau 1\u202FLs zurück. Bei gleichem Maßstab beider "
                 "Achsen (1\u202Fs wie 1\u202FLs) ist das die Winkelhalbierende."),
    };
}

// The values are inserted as delivered. That `younger` is the difference of the two ages and
// `ratio` their quotient is not checked here, so the caller has to fill them from the same run.
std::vector<std::string> ZwillingeSolutions(const TwinResults& r) {
    return {
        Numbered(1, "k = " + R(r.k) + "."),
        Numbered(2, "Zweistein kehrt bei x = " + RU(r.xTurn, "Ls") + ", t = " + RU(r.tTurn, "s") +
                        " um, wo ihn der Lichtblitz erreicht (nach seiner Uhr bei kT)."),
        Numbered(3, "Zweistein altert um 2kT = " + RU(r.zweisteinAge, "s") + "."),
        Numbered(4, "Einstein altert um (k² + 1)·T = " + RU(r.einsteinAge, "s") + "."),
        Numbered(5, "Einstein : Zweistein = (k + 1/k) / 2 = " + R(r.ratio) + "."),
        Numbered(6, "Zweistein ist jünger, um " + RU(r.younger, "s") +
                        ". Nur er wechselt bei der Umkehr das Inertialsystem; Einstein bleibt "
                        "die ganze Zeit in S."),
    };
}

// The fifth answer relies on the speeds staying below 1: each k is then positive and finite, and
// so is their product, which belongs to a w below 1.
std::vector<std::string> AdditionSolutions(const AdditionResults& r) {
    return {
        Numbered(1, "k = " + R(r.k) + "; k\u2082 = " + R(r.k2) + "."),
        Numbered(2, "k\u2083 = k·k\u2082 = " + R(r.k3) + "."),
        Numbered(3, "w = (v + u) / (1 + v·u) = " + R(r.w) + "."),
        Numbered(4, "Dreistein empfängt den Lichtblitz nach seiner Uhr bei k\u2083T = " +
                        RU(r.reception, "s") + "."),
        Numbered(5,
                 "Die Faktoren k multiplizieren sich, die Geschwindigkeiten addieren sich "
                 "nicht: aus k\u2083 = k·k\u2082 folgt w = (v + u) / (1 + v·u), und jedes "
                 "k\u2083 gibt ein w unter 1."),
    };
}

// Question 1 names the events A, B and C in fixed wording, so the caller should pass these three
// in that order. The loop itself accepts a list of any length.
std::vector<std::string> Ks2Questions(const std::vector<Ks2Event>& events, bool hints) {
    std::vector<std::string> out;
    out.push_back(Numbered(1,
                           "Lesen Sie die S\u2032-Koordinaten t\u2032 und x\u2032 der "
                           "Ereignisse A, B und C am Gitter ab."));
    // Event lines carry their letter in place of a number, since they belong to question 1. The S
    // coordinates are given and only the primed ones are left blank.
    for (const Ks2Event& e : events)
        out.push_back(std::string(1, e.name) + " (t = " + RU(e.t, "s") + "; x = " + RU(e.x, "Ls") +
                      "):" + kGap + "t\u2032 = " + BlankIn("s") + kGap +
                      "x\u2032 = " + BlankIn("Ls"));
    out.push_back(Ask(2, "Prüfen Sie Ihre Werte mit der Lorentz-Transformation.",
                      "t\u2032 = γ·(t − v·x), x\u2032 = γ·(x − v·t), γ = 1 / √(1 − v²)", hints,
                      ""));
    out.push_back(Ask(3,
                      "Begründen Sie, warum Ereignisse auf einer Linie gleicher Zeit t\u2032 "
                      "für Einstein nicht gleichzeitig sind.",
                      nullptr, hints, ""));
    return out;
}

// Goes through the events twice: first the whole-number values read off the grid, then the
// transformed values. The student can compare both under the numbers of questions 1 and 2.
std::vector<std::string> Ks2Solutions(const std::vector<Ks2Event>& events) {
    std::vector<std::string> out;
    out.push_back(Numbered(1, "Abgelesen:"));
    for (const Ks2Event& e : events)
        out.push_back(std::string(1, e.name) + " (t = " + RU(e.t, "s") + "; x = " + RU(e.x, "Ls") +
                      "):" + kGap + "t\u2032 = " + printed::WithUnit(Signed(e.tPrimed), "s") +
                      ", x\u2032 = " + printed::WithUnit(Signed(e.xPrimed), "Ls") + ".");
    out.push_back(Numbered(2, "Mit der Lorentz-Transformation:"));
    // These come as field texts and take the route through RU, unlike the integers above, which
    // need Signed for their minus.
    for (const Ks2Event& e : events)
        out.push_back(std::string(1, e.name) + ":" + kGap + "t\u2032 = " + RU(e.tLorentz, "s") +
                      ", x\u2032 = " + RU(e.xLorentz, "Ls") + ".");
    out.push_back(Numbered(3,
                           "Die Linien gleicher Zeit t\u2032 steigen im Diagramm an: ihre "
                           "Ereignisse haben in S verschiedene Zeiten t (Relativität der "
                           "Gleichzeitigkeit)."));
    return out;
}

}  // namespace worksheet
