// The values of the dialog "Werte eingeben" against each bar's range and
// steps: the positions of accepted texts (comma or point, blanks, trailing
// zeros) and the message for each kind of refusal, at the ends of the ranges.
#include <gtest/gtest.h>

#include "logic/commandline/ValueEntry.h"

namespace {

// One text checked against one rule. An accepted text gives the bar's position, which counts the
// rule's steps from zero: "0,5" in steps of 0,01 is 50, "2.5" in steps of 0,1 is 25, and "5" for k
// is 500.
struct Row {
    const char* text;
    const ValueRule* rule;
    // Zero is free to mean refusal because the ranges named in the messages start above zero; the
    // lowest positions are 1 for the speeds, 101 for k and 10 for T. The accepted rows hold
    // nullptr as their message.
    int position;         // 0: refused
    const char* message;  // the refusal's message
};

// clang-format off
const Row kRows[] = {
    {"0,5", &kSpeedRule, 50, nullptr},
    {" 0.50 ", &kSpeedRule, 50, nullptr},
    {"0,01", &kSpeedRule, 1, nullptr},
    {"0.99", &kSpeedRule, 99, nullptr},
    {"1", &kSpeedRule, 0, "Die Geschwindigkeit v = 1 liegt außerhalb von 0,01 bis 0,99 in Schritten von 0,01."},
    {"0", &kSpeedRule, 0, "Die Geschwindigkeit v = 0 liegt außerhalb von 0,01 bis 0,99 in Schritten von 0,01."},
    {"-0,5", &kSpeedRule, 0, "Die Geschwindigkeit v = -0,5 liegt außerhalb von 0,01 bis 0,99 in Schritten von 0,01."},
    {"0,555", &kSpeedRule, 0, "Die Geschwindigkeit v = 0,555 liegt zwischen zwei Schritten; erlaubt sind 0,01 bis 0,99 in Schritten von 0,01."},
    {"0,550", &kSpeedRule, 55, nullptr},
    {"halb", &kSpeedRule, 0, "„halb“ ist keine Zahl. Die Geschwindigkeit v geht von 0,01 bis 0,99 in Schritten von 0,01."},
    {"0,5,1", &kSpeedRule, 0, "„0,5,1“ ist keine Zahl. Die Geschwindigkeit v geht von 0,01 bis 0,99 in Schritten von 0,01."},
    {"", &kSpeedRule, 0, "Die Geschwindigkeit v fehlt. Erlaubt sind 0,01 bis 0,99 in Schritten von 0,01."},
    {"1,01", &kDopplerRule, 101, nullptr},
    {"5", &kDopplerRule, 500, nullptr},
    {"1", &kDopplerRule, 0, "Der Lumiquot k = 1 liegt außerhalb von 1,01 bis 5,00 in Schritten von 0,01."},
    {"5,01", &kDopplerRule, 0, "Der Lumiquot k = 5,01 liegt außerhalb von 1,01 bis 5,00 in Schritten von 0,01."},
    {"1", &kIntervalRule, 10, nullptr},
    {"10,0", &kIntervalRule, 100, nullptr},
    {"2.5", &kIntervalRule, 25, nullptr},
    {"0,9", &kIntervalRule, 0, "Das Zeitintervall T = 0,9 liegt außerhalb von 1,0\u202Fs bis 10,0\u202Fs in Schritten von 0,1\u202Fs."},
    {"2,55", &kIntervalRule, 0, "Das Zeitintervall T = 2,55 liegt zwischen zwei Schritten; erlaubt sind 1,0\u202Fs bis 10,0\u202Fs in Schritten von 0,1\u202Fs."},
    {"12345678", &kIntervalRule, 0, "Das Zeitintervall T = 12345678 liegt außerhalb von 1,0\u202Fs bis 10,0\u202Fs in Schritten von 0,1\u202Fs."},
    {"0,6", &kDreisteinRule, 60, nullptr},
    {"0,995", &kDreisteinRule, 0, "Dreisteins Geschwindigkeit u = 0,995 liegt zwischen zwei Schritten; erlaubt sind 0,01 bis 0,99 in Schritten von 0,01."},
};
// clang-format on

TEST(ValueEntry, AcceptsTheBarsGridAndSaysWhyItRefuses) {
    for (const Row& r : kRows) {
        // Names the typed text in a failure, since the rows share the same few checks.
        SCOPED_TRACE(r.text);
        const ValueEntry e = ReadValue(r.text, *r.rule);
        if (r.position) {
            // ASSERT, because the next line dereferences the position. It leaves the test, so the
            // rows after a wrongly refused text are not checked in that run.
            ASSERT_TRUE(e.position);
            EXPECT_EQ(*e.position, r.position);
            EXPECT_TRUE(e.error.empty());
        } else {
            EXPECT_FALSE(e.position);
            // Compares the whole sentence, with the text quoted as it was typed. A new row with
            // position 0 therefore needs a message; a null pointer is no text to compare with.
            EXPECT_EQ(e.error, r.message);
        }
    }
}

}  // namespace
