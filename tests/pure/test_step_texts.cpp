// The words of step-by-step drawing, of speech and of shortcuts, checked
// against sentences written out by hand: each step's whole sentence with its
// units, printed (the label under the diagram) and spoken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/text/KeyNames.h"
#include "logic/text/SpokenText.h"
#include "logic/text/StepTexts.h"

namespace {

// The narrow no-break space before a printed unit, the minus sign.
const std::string nb = "\u202F";

// One run of the steps. The values hold the field texts of T, kT, x, t and k²T in this order, then
// whether the flash is received and whether the echo is.
struct StepSentences {
    const char* name;
    steps::StepValues values;
    int count;
    // Step numbers start at 1 and the lists at 0, so the sentence of step 3 is at index 2.
    std::vector<std::string> printed, spoken;  // steps 1 to count
};

class StepSentence : public ::testing::TestWithParam<StepSentences> {};

TEST_P(StepSentence, EachStepSaysWhatItAddsWithItsUnits) {
    const StepSentences& c = GetParam();
    // These two are ASSERTs because the loop runs to the count and indexes the lists with it. A
    // wrong count must end the test before a sentence is read past the end.
    ASSERT_EQ(steps::StepCount(c.values), c.count);
    ASSERT_EQ(c.printed.size(), std::size_t(c.count));
    for (int step = 1; step <= c.count; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(steps::StepTitle(step, c.count),
                  "Schritt " + std::to_string(step) + " von " + std::to_string(c.count));
        // Both forms get the same values and differ in the units: printed, a narrow no-break space
        // and the short unit; spoken, an ordinary space and the whole word, as in 2,0000 Sekunden.
        EXPECT_EQ(steps::StepText(step, c.values, steps::Form::Printed), c.printed[step - 1]);
        EXPECT_EQ(steps::StepText(step, c.values, steps::Form::Spoken), c.spoken[step - 1]);
    }
}

// The first step names no number and no unit, so one sentence serves the printed and the spoken
// form of all the runs.
const std::string lines = "Das Koordinatensystem und die Weltlinien von Einstein und Zweistein.";

// The runs take the three ways a flash can go. Received with its echo, it has five steps. Not
// received, it has two, and the second says both that T was sent and when kT would come; the zeros
// for x, t and k²T appear nowhere. With the echo outside there are still five, but step 4 leaves
// out the 21.0010. The blank in front of a field such as 2.0000 is dropped in the sentence.
INSTANTIATE_TEST_SUITE_P(
    Runs, StepSentence,
    ::testing::Values(
        StepSentences{
            "received",
            {" 2.0000", " 3.4642", " 2.0000", " 4.0000", " 6.0003", true, true},
            5,
            {lines, "Einstein sendet bei T = 2,0000" + nb + "s einen Lichtblitz.",
             "Zweistein empfängt den Lichtblitz nach seiner Uhr bei kT = 3,4642" + nb + "s.",
             "Die Reflexion R bei x = 2,0000" + nb + "Ls und t = 4,0000" + nb +
                 "s; Einstein empfängt das Echo bei k²T = 6,0003" + nb + "s.",
             "Die ganze Konstruktion."},
            {lines, "Einstein sendet bei T = 2,0000 Sekunden einen Lichtblitz.",
             "Zweistein empfängt den Lichtblitz nach seiner Uhr bei kT = 3,4642 "
             "Sekunden.",
             "Die Reflexion R bei x = 2,0000 Lichtsekunden und t = 4,0000 Sekunden; "
             "Einstein empfängt das Echo bei k²T = 6,0003 Sekunden.",
             "Die ganze Konstruktion."}},
        StepSentences{"not_received",
                      {"9.0000", "39.2372", "0", "0", "0", false, false},
                      2,
                      {lines, "Einstein sendet bei T = 9,0000" + nb +
                                  "s einen Lichtblitz; Zweistein empfängt ihn nicht innerhalb "
                                  "des Diagramms, nach seiner Uhr erst bei kT = 39,2372" +
                                  nb + "s."},
                      {lines,
                       "Einstein sendet bei T = 9,0000 Sekunden einen Lichtblitz; Zweistein "
                       "empfängt ihn nicht innerhalb des Diagramms, nach seiner Uhr erst bei "
                       "kT = 39,2372 Sekunden."}},
        StepSentences{
            "echo_outside",
            {"7.0000", "12.1244", "7.0000", "14.0000", "21.0010", true, false},
            5,
            {lines, "Einstein sendet bei T = 7,0000" + nb + "s einen Lichtblitz.",
             "Zweistein empfängt den Lichtblitz nach seiner Uhr bei kT = 12,1244" + nb + "s.",
             "Die Reflexion R bei x = 7,0000" + nb + "Ls und t = 14,0000" + nb +
                 "s; Einstein empfängt das Echo nicht innerhalb des Diagramms.",
             "Die ganze Konstruktion."},
            {lines, "Einstein sendet bei T = 7,0000 Sekunden einen Lichtblitz.",
             "Zweistein empfängt den Lichtblitz nach seiner Uhr bei kT = 12,1244 "
             "Sekunden.",
             "Die Reflexion R bei x = 7,0000 Lichtsekunden und t = 14,0000 Sekunden; "
             "Einstein empfängt das Echo nicht innerhalb des Diagramms.",
             "Die ganze Konstruktion."}}),
    [](const ::testing::TestParamInfo<StepSentences>& info) { return info.param.name; });

// The exponent form is written out by moving the point: 1.2345E+0002 becomes 123,45 and -1.5E-0002
// becomes 0,015 with its minus. Digits already there are kept, so 2.0200 does not lose its last
// zeros. The minus is the true minus sign in print and a plain hyphen in speech, and a zero loses
// it in both. A text that is not a whole number, such as 1.5E, comes back unchanged, its point
// included.
TEST(StepTexts, FieldNumbersWrittenPlainWithADecimalComma) {
    const struct {
        const char* field;
        const char* printed;
        const char* spoken;
    } cases[] = {
        {" 2.0200", "2,0200", "2,0200"},
        {"0", "0", "0"},
        {"12,5000", "12,5000", "12,5000"},
        // The exponent form of large and small numbers, written out.
        {" 2.0E+0003", "2000", "2000"},
        {"2.5E+0001", "25", "25"},
        {"1.2345E+0002", "123,45", "123,45"},
        {"-1.5E-0002", "\u22120,015", "-0,015"},
        {"-2.0000", "\u22122,0000", "-2,0000"},
        {"-0.0000", "0,0000", "0,0000"},
        // Not a number: as it stands.
        {"", "", ""},
        {"abc", "abc", "abc"},
        {"1.5E", "1.5E", "1.5E"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(steps::NumberText(c.field, steps::Form::Printed), c.printed) << c.field;
        EXPECT_EQ(steps::NumberText(c.field, steps::Form::Spoken), c.spoken) << c.field;
    }
}

// Unlike the step sentences, this text keeps the decimal point: 1.5E-0002 becomes 0.015. A number
// directly after a letter is left alone, as in A1.0E+0002. An apostrophe turns into a prime when
// it follows a letter, so the opening quote of 'Zitat' stays while the closing one changes.
TEST(SpokenText, NumbersUnitsAndPrimesAsTheyAreSaid) {
    const struct {
        const char* text;
        const char* spoken;
    } cases[] = {
        {"Einstein altert um 2.0E+0003 s", "Einstein altert um 2000 s"},
        {"x = 1.5E-0002 Ls, t = 2.0000", "x = 0.015 Lichtsekunden, t = 2.0000"},
        {"(10 Ls; 20 s)", "(10 Lichtsekunden; 20 s)"},
        // Only the unit: a word that begins or ends with the letters stays.
        {"Lsx", "Lsx"},
        {"ALs", "ALs"},
        {"Linien gleicher Zeit (S')", "Linien gleicher Zeit (S\u2032)"},
        {"t'=1; x'=2", "t\u2032=1; x\u2032=2"},
        {"'Zitat'", "'Zitat\u2032"},
        // Plain numbers stay as the fields write them.
        {"v = 0.0100, k = 1.0100", "v = 0.0100, k = 1.0100"},
        {"A1.0E+0002", "A1.0E+0002"},
    };
    for (const auto& c : cases) EXPECT_EQ(a11y::Spoken(c.text), c.spoken) << c.text;
}

// The names of the modifiers and of keys such as Del are translated one by one, while letters and
// function keys stay. In Ctrl++ the first plus joins and the second is the key itself, so a plain
// split at every plus would lose it.
TEST(KeyNames, ShortcutsInGermanAndInTheKeyBindingForm) {
    const struct {
        const char* portable;
        const char* german;
    } cases[] = {
        {"Ctrl+R", "Strg+R"},
        {"Ctrl+Shift+E", "Strg+Umschalt+E"},
        {"F8", "F8"},
        {"Alt+H", "Alt+H"},
        {"Ctrl++", "Strg++"},
        {"Shift+Del", "Umschalt+Entf"},
        {"Ctrl+PgDown", "Strg+Bild ab"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keys::GermanKeys(c.portable), c.german) << c.portable;
        // The binding form is the German text with two semicolons in front, such as ;;Strg+R. An
        // empty shortcut must give an empty text, not the semicolons alone.
        EXPECT_EQ(keys::KeyBinding(c.portable),
                  *c.german ? ";;" + std::string(c.german) : std::string())
            << c.portable;
    }
}

}  // namespace
