#pragma once
// The words of "Schrittweise zeichnen": what each of the five steps shows, for
// the announcement and the diagram's description. Pure: the numbers come in as
// the texts their fields show.
#include <string>

namespace steps {

inline constexpr int kStepCount = 5;

// The field texts (leading blanks dropped) the construction ends with.
struct StepValues {
    std::string T, tZweistein, xReflection, tReflection, tEcho;
    bool received = true;  // the flash reaches Zweistein inside the diagram
    bool echoed = true;    // the echo reaches Einstein inside it
};

// "Schritt 2 von 5"
std::string StepTitle(int step);
// What step `step` (1 to 5) adds, in one German sentence, UTF-8.
std::string StepText(int step, const StepValues& values);

// The accessible description of a result field not shown yet.
inline constexpr const char* kHiddenDescription = "noch verdeckt";

}  // namespace steps
