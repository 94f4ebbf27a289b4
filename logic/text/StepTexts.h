#pragma once
// The words of "Schrittweise zeichnen": what each step shows, for the label
// under the diagram (printed: decimal comma, narrow no-break space before the
// unit) and for speech (the unit's name written out). Pure: the numbers come
// in as the texts their fields show.
#include <string>

namespace steps {

// A run of a construction whose flash Zweistein receives inside the diagram;
// one whose flash he does not receive ends with the emission.
inline constexpr int kStepCount = 5;
inline constexpr int kStepCountNotReceived = 2;

// The field texts (leading blanks dropped) the construction ends with.
struct StepValues {
    std::string T, tZweistein, xReflection, tReflection, tEcho;
    bool received = true;  // the flash reaches Zweistein inside the diagram
    bool echoed = true;    // the echo reaches Einstein inside it
};

enum class Form { Printed, Spoken };

// The number of steps of a run with these values.
int StepCount(const StepValues& values);
// "Schritt 2 von 5"
std::string StepTitle(int step, int count);
// What step `step` (1 to the count) adds, in one German sentence, UTF-8.
std::string StepText(int step, const StepValues& values, Form form);
// Said when v, k or T change during a run.
std::string RestartText();

// A field's number as a text shows it: decimal comma, exponent written out
// ("2.0E+0003" is "2000", "-1.5E-0002" is "−0,015" printed, "-0,015" spoken).
std::string NumberText(const std::string& field, Form form);

// The accessible description of a result field not shown yet.
inline constexpr const char* kHiddenDescription = "noch verdeckt";

}  // namespace steps
