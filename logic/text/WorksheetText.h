#pragma once
// The words of a worksheet: its kinds, titles, the given values, the questions
// with their blanks and the solutions. Pure: the numbers come in as the texts
// their fields show, and are printed with German typesetting (decimal comma,
// the minus sign, a narrow no-break space before the unit).
//
// The questions give no formula unless asked for (`hints`), ask for k first
// and use the operators of the Abitur: "Bestimmen Sie", "Zeichnen Sie",
// "Begründen Sie".
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace worksheet {

// "zeichne": the light-signal construction to complete; "ks2": the S'
// coordinates of three events to read off; "zwillinge": the twins' ages;
// "addition": Dreistein's speed and Doppler factor.
enum class Kind { Zeichne, KS2, Zwillinge, Addition };

// The kind a command-line name stands for, or none.
std::optional<Kind> KindNamed(std::string_view name);
// The names, for messages: "zeichne, ks2".
std::string KindNames();

// "Arbeitsblatt: Lichtblitz-Konstruktion", "Lösungen: …"; with a group
// ('A' or 'B') ", Gruppe B" after it.
std::string Title(Kind kind, bool solution, char group = 0);
// The line for the student's name and the date.
std::string NameLine();
// The given values as the fields show them ("0.5000"), printed without their
// trailing zeros: "Gegeben: … v = 0,5 …; … T = 2 s …". u only for "addition".
struct Given {
    std::string v, T, u;
};
std::string GivenLine(Kind kind, const Given& given);
// The task in a sentence or two above the questions.
std::string Task(Kind kind);

// The numbered questions of "zeichne", "zwillinge" and "addition", each with
// its blanks; with `hints` the formula that helps, in brackets.
std::vector<std::string> Questions(Kind kind, bool hints);

// The results as the fields show them ("3.4642"), for the solutions.
struct ZeichneResults {
    std::string k, tZweistein, xReflection, tReflection, tEcho;
};
std::vector<std::string> ZeichneSolutions(const ZeichneResults& r);

struct TwinResults {
    std::string k, xTurn, tTurn, zweisteinAge, einsteinAge, ratio, younger;
};
std::vector<std::string> ZwillingeSolutions(const TwinResults& r);

struct AdditionResults {
    std::string k, k2, k3, w, reception;
};
std::vector<std::string> AdditionSolutions(const AdditionResults& r);

// An event of the "ks2" sheet: its name, its S coordinates as a field writes
// them, the S' values to read off (multiples of 5) and the Lorentz
// transformation's values as a field writes them.
struct Ks2Event {
    char name;
    std::string t, x;
    int tPrimed, xPrimed;
    std::string tLorentz, xLorentz;
};
// The questions of the S' sheet: the first followed by each event with its S
// coordinates and blanks for t′ and x′.
std::vector<std::string> Ks2Questions(const std::vector<Ks2Event>& events, bool hints);
std::vector<std::string> Ks2Solutions(const std::vector<Ks2Event>& events);

// The footnote of every page.
inline constexpr const char* kFootnote = "Ls = Lichtsekunde";

}  // namespace worksheet
