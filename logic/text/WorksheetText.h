#pragma once
// The words of a worksheet: its kinds, titles, the given values, the questions
// with their blanks and the solutions. Pure: the numbers come in as the texts
// their fields (or the readout) show.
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

// An event of the "ks2" sheet, at a crossing of the diagram's grid.
struct Event {
    char name;
    float place;  // x in Ls
    float time;   // t in s
};
std::array<Event, 3> Ks2Events();

// "Arbeitsblatt: Lichtblitz-Konstruktion", "Lösungen: …".
std::string Title(Kind kind, bool solution);
// The line for the student's name and the date.
std::string NameLine();
// "Gegeben: v = 0.5000 und T = 2.0000 s" (T only for "zeichne").
std::string GivenLine(Kind kind, const std::string& v, const std::string& T);
// The task in a sentence above the questions.
std::string Task(Kind kind);

// The numbered questions of "zeichne", each with its blank.
std::vector<std::string> ZeichneQuestions();
// Its results as the fields show them.
struct ZeichneResults {
    std::string tZweistein, xReflection, tReflection, tEcho, k;
};
// The solutions, numbered as the questions; a result a warning left at zero
// (not inside the diagram) says so.
std::vector<std::string> ZeichneSolutions(const ZeichneResults& r);

// "zwillinge": the questions, and the solutions from the tool window's fields.
struct TwinResults {
    std::string k, zweisteinAge, einsteinAge, ratio;
};
std::vector<std::string> ZwillingeQuestions();
std::vector<std::string> ZwillingeSolutions(const TwinResults& r);
// "addition": the same; the given line names u as well.
struct AdditionResults {
    std::string w, k3, reception;
};
std::string AdditionGivenLine(const std::string& v, const std::string& u, const std::string& T);
std::vector<std::string> AdditionQuestions();
std::vector<std::string> AdditionSolutions(const AdditionResults& r);

// The lines of "ks2": each event with its S coordinates (the readout's text of
// S) and blanks for t´ and x´; the solutions with the readout's S' text.
std::vector<std::string> Ks2Questions(const std::array<std::string, 3>& sReadouts);
std::vector<std::string> Ks2Solutions(const std::array<std::string, 3>& sReadouts,
                                      const std::array<std::string, 3>& primedReadouts);

// The footnote of every page.
inline constexpr const char* kFootnote = "Ls = Lichtsekunde";

}  // namespace worksheet
