// The words of the worksheets: numbers printed with German typesetting, the
// questions asking in the Sie-form with the Abitur's operators and k first,
// their formulas only when asked for, and the solutions giving every digit
// of the fields.
#include <gtest/gtest.h>

#include <regex>

#include "logic/text/PrintedNumber.h"
#include "logic/text/WorksheetText.h"

namespace {

using worksheet::Kind;

// U+202F, the narrow no-break space expected between a number and its unit. It looks like a blank
// in an editor, so the tests build it in by name.
const std::string kNarrow = "\u202F";
// U+2212, the typographic minus, a different character from the hyphen that the fields hold.
const std::string kMinus = "\u2212";

TEST(PrintedNumber, GivenValuesLoseTheirZerosResultsKeepEveryDigit) {
    struct Row {
        const char* field;
        std::string given, result;
    };
    // The fields come padded with blanks and with a decimal point. For " -0.0000" the two forms
    // differ in sign too: the given value becomes a plain "0", while the result keeps its minus
    // along with its digits.
    const Row rows[] = {
        {"  0.5000", "0,5", "0,5000"},
        {"  3.0000", "3", "3,0000"},
        {"  0.0100", "0,01", "0,0100"},
        {" 10.0000", "10", "10,0000"},
        {" -0.5000", kMinus + "0,5", kMinus + "0,5000"},
        {"  3.4642", "3,4642", "3,4642"},
        {" -0.0000", "0", kMinus + "0,0000"},
        // The scientific form keeps its exponent's zeros.
        {" 1.2E+0003", "1,2E+0003", "1,2E+0003"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(printed::Given(r.field), r.given) << r.field;
        EXPECT_EQ(printed::Result(r.field), r.result) << r.field;
    }
    // WithUnit takes a number that is already printed and joins the unit with the narrow space.
    EXPECT_EQ(printed::WithUnit("3,4642", "s"), "3,4642" + kNarrow + "s");
}

// A caption's line printed: only the numbers change, and the blank before a unit.
TEST(PrintedNumber, LinesOfTheWindowsNumbers) {
    struct Row {
        const char* line;
        std::string printed;
    };
    // The second row has the point in two roles: inside 10.0000 it turns into a comma, after the
    // "s" it ends the sentence and stays.
    const Row rows[] = {
        {"v = 0.5000   k = 1.7321   T = 2.0000 s",
         "v = 0,5000   k = 1,7321   T = 2,0000" + kNarrow + "s"},
        {"x = -6.0000 Ls; t = 10.0000 s.",
         "x = " + kMinus + "6,0000" + kNarrow + "Ls; t = 10,0000" + kNarrow + "s."},
        {"t₁·t₂ = 125.00 s²", "t₁·t₂ = 125,00" + kNarrow + "s²"},
        // Words, a hyphen in a word, a point ending a sentence and units
        // without a number stay.
        {"Lichtblitz-Konstruktion. 3 sec, 2 see, T in s.",
         "Lichtblitz-Konstruktion. 3 sec, 2 see, T in s."},
        {"Zweistein 2kT = 12.0000 s", "Zweistein 2kT = 12,0000" + kNarrow + "s"},
    };
    for (const Row& r : rows) EXPECT_EQ(printed::Line(r.line), r.printed) << r.line;
}

TEST(WorksheetText, GivenLinesPrintTheValuesWithoutZerosAndUnitsAfterANarrowSpace) {
    // The values are v, T and u in this order, as the searches below show.
    const worksheet::Given g{"  0.6000", "  3.0000", "  0.2500"};
    for (const Kind kind : {Kind::Zeichne, Kind::Zwillinge, Kind::Addition, Kind::KS2}) {
        const std::string line = worksheet::GivenLine(kind, g);
        // The blank after 0,6 belongs to the check: "v = 0,6000 " would not contain this piece.
        EXPECT_NE(line.find("v = 0,6 "), std::string::npos) << line;
        EXPECT_EQ(line.find("0.6"), std::string::npos) << line;
        // The comparison works both ways: T has to appear for the other three kinds and has to be
        // absent for KS2. The next check does the same for u, which belongs to Addition alone.
        EXPECT_EQ(line.find("T = 3" + kNarrow + "s") != std::string::npos, kind != Kind::KS2)
            << line;
        EXPECT_EQ(line.find("u = 0,25 ") != std::string::npos, kind == Kind::Addition) << line;
    }
}

// Each question: the Sie-form with an operator, k asked first, no formula
// without hints, its formula with them.
TEST(WorksheetText, QuestionsAskWithTheOperatorsAndGiveFormulasOnlyAsHints) {
    struct Row {
        Kind kind;
        std::vector<std::string> asked;  // one piece per question, in order
        std::vector<std::string> hints;  // formulas shown only with hints
    };
    const Row rows[] = {
        {Kind::Zeichne,
         {"Faktor k", "Zeichnen Sie den Lichtblitz", "nach seiner Uhr", "Reflexion R in",
          "Einstein das reflektierte", "45°"},
         {"√((1 + v) / (1 − v))", "t′ = kT", "t = T + x", "t = k²T"}},
        {Kind::Zwillinge,
         {"Faktor k", "wo und wann (in S) Zweistein umkehrt", "Zweistein auf seiner Reise",
          "Einstein bis zum Treffen", "Einstein : Zweistein", "wer beim Treffen jünger ist"},
         {"√((1 + v) / (1 − v))", "2kT", "(k² + 1)·T", "(k + 1/k) / 2 = γ"}},
        {Kind::Addition,
         {"k (Einstein – Zweistein) und k₂", "k₃", "Geschwindigkeit w", "Dreisteins Weltlinie",
          "kleiner als 1"},
         {"√((1 + v) / (1 − v))", "k₃ = k·k₂", "w = (v + u) / (1 + v·u)", "(k₃T)"}},
    };
    const char* operators[] = {"Bestimmen Sie", "Zeichnen Sie", "Begründen Sie"};
    for (const Row& row : rows) {
        const auto plain = worksheet::Questions(row.kind, false);
        const auto helped = worksheet::Questions(row.kind, true);
        // Both sizes are asserted first, because the loop uses one index for the questions and the
        // expected pieces.
        ASSERT_EQ(plain.size(), row.asked.size());
        ASSERT_EQ(helped.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            // rfind with start 0 can match only at the very beginning, so this demands the number
            // in front: "1. " for i = 0.
            EXPECT_EQ(plain[i].rfind(std::to_string(i + 1) + ". ", 0), 0u) << plain[i];
            EXPECT_NE(plain[i].find(row.asked[i]), std::string::npos) << plain[i];
            bool hasOperator = false;
            for (const char* op : operators) hasOperator |= plain[i].find(op) != std::string::npos;
            EXPECT_TRUE(hasOperator) << plain[i];
            // The blank at the end matters: it catches the informal "Berechne k" but lets
            // "Berechnen Sie" pass.
            EXPECT_EQ(plain[i].find("Berechne "), std::string::npos) << plain[i];
        }
        // The questions are joined because a hint may stand in any one of them; the table does not
        // say which.
        std::string all, allHelped;
        for (const auto& q : plain) all += q + "\n";
        for (const auto& q : helped) allHelped += q + "\n";
        for (const std::string& formula : row.hints) {
            EXPECT_EQ(all.find(formula), std::string::npos) << formula << " in\n" << all;
            EXPECT_NE(allHelped.find(formula), std::string::npos) << formula;
        }
        // The first "=" has to open a blank to fill in, "= __". A formula standing before it would
        // make the two positions differ. Without any "=" both searches give npos and the check
        // holds.
        EXPECT_EQ(all.find("="), all.find("= __")) << "a formula in\n" << all;
    }
    EXPECT_NE(worksheet::Task(Kind::Addition).find("k₂ ist der Faktor k von Dreistein"),
              std::string::npos);
    EXPECT_NE(worksheet::Task(Kind::KS2).find(
                  "Lesen Sie ab und prüfen Sie mit der Lorentz-Transformation."),
              std::string::npos);
}

// The solutions: every result with the field's digits, a decimal comma, the
// narrow space before its unit, a full stop.
TEST(WorksheetText, SolutionsGiveTheFieldsPrinted) {
    const std::string s = kNarrow + "s", ls = kNarrow + "Ls";
    // True if a single line holds the whole piece; a piece split over two lines does not count.
    const auto has = [](const std::vector<std::string>& lines, const std::string& piece) {
        for (const std::string& l : lines)
            if (l.find(piece) != std::string::npos) return true;
        return false;
    };
    // The fields are k, kT, the place and time of the reflection, and k²T. The last is 6.0003
    // because 1.7321² · 2 = 6.00034; a solution computed anew from √3 would print 6,0000 and fail.
    const auto zeichne =
        worksheet::ZeichneSolutions({"  1.7321", "  3.4642", "  2.0000", "  4.0000", "  6.0003"});
    for (const std::string& piece : std::vector<std::string>{
             "k = 1,7321.", "t′ = kT = 3,4642" + s + ".",
             "x = 2,0000" + ls + ", t = 4,0000" + s + ".", "t = k²T = 6,0003" + s + "."})
        EXPECT_TRUE(has(zeichne, piece)) << piece;
    // The times fit k = 2 and T = 3: 2kT = 12, (k² + 1)·T = 15, their ratio 15 / 12 = 1.25 and
    // their difference 3.
    const auto twins = worksheet::ZwillingeSolutions(
        {"  2.0000", "  4.0000", "  5.0000", " 12.0000", " 15.0000", "  1.2500", "  3.0000"});
    for (const std::string& piece : std::vector<std::string>{
             "x = 4,0000" + ls + ", t = 5,0000" + s, "2kT = 12,0000" + s + ".",
             "(k² + 1)·T = 15,0000" + s + ".", "Einstein : Zweistein = (k + 1/k) / 2 = 1,2500.",
             "Zweistein ist jünger, um 3,0000" + s + "."})
        EXPECT_TRUE(has(twins, piece)) << piece;
    // Fits v = u = 0.5 and T = 2: w = 1 / 1.25 = 0.8. The rounded k₃ is carried on, so k₃T is
    // 3.0002 · 2 = 6.0004.
    const auto addition =
        worksheet::AdditionSolutions({"  1.7321", "  1.7321", "  3.0002", "  0.8000", "  6.0004"});
    for (const std::string& piece :
         std::vector<std::string>{"k = 1,7321; k₂ = 1,7321.", "k₃ = k·k₂ = 3,0002.",
                                  "w = (v + u) / (1 + v·u) = 0,8000.", "k₃T = 6,0004" + s + "."})
        EXPECT_TRUE(has(addition, piece)) << piece;
    // The pattern wants a digit, a plain blank and then "s" or "Ls" as a whole word, so "5,0000 s"
    // is caught while the narrow space passes. No line may be empty, as back() needs a last
    // character.
    for (const auto* lines : {&zeichne, &twins, &addition})
        for (const std::string& l : *lines) {
            EXPECT_EQ(l.back(), '.') << l;
            // A unit after a plain blank.
            EXPECT_FALSE(std::regex_search(l, std::regex("[0-9] L?s\\b"))) << l;
        }
}

TEST(WorksheetText, Ks2AsksForTheCrossingsAndAnswersWithReadingAndTransformation) {
    // Name, t and x in S, then t′ and x′ twice: as whole numbers for the reading and as field
    // texts for the calculation. They fit v = 0.5, γ = 1.1547: for C, t′ = 1.1547 · (14.4338 − 0.5
    // · 2.8868) = 15 and x′ = 1.1547 · (2.8868 − 0.5 · 14.4338) = −5.
    const std::vector<worksheet::Ks2Event> events = {
        {'A', "  5.7735", "  2.8868", 5, 0, "  5.0000", "  0.0000"},
        {'C', " 14.4338", "  2.8868", 15, -5, " 15.0000", " -5.0000"}};
    const auto questions = worksheet::Ks2Questions(events, false);
    const auto solutions = worksheet::Ks2Solutions(events);
    std::string q, a;
    for (const auto& l : questions) q += l + "\n";
    for (const auto& l : solutions) a += l + "\n";
    // The questions give the coordinates in S, from which the pupil finds those in S′.
    EXPECT_NE(q.find("A (t = 5,7735" + kNarrow + "s; x = 2,8868" + kNarrow + "Ls):"),
              std::string::npos)
        << q;
    EXPECT_EQ(q.find("γ"), std::string::npos) << q;
    // The hint belongs in the fourth text. at() throws if there are fewer, which fails the test
    // instead of reading past the end.
    EXPECT_NE(worksheet::Ks2Questions(events, true).at(3).find("γ = 1 / √(1 − v²)"),
              std::string::npos);
    // The answer by reading uses the whole numbers, 15 and −5.
    EXPECT_NE(a.find("C (t = 14,4338" + kNarrow + "s; x = 2,8868" + kNarrow + "Ls):   t′ = 15" +
                     kNarrow + "s, x′ = " + kMinus + "5" + kNarrow + "Ls."),
              std::string::npos)
        << a;
    // The answer by transformation uses the field texts and keeps their four decimals.
    EXPECT_NE(
        a.find("C:   t′ = 15,0000" + kNarrow + "s, x′ = " + kMinus + "5,0000" + kNarrow + "Ls."),
        std::string::npos)
        << a;
    // The questions must not give away the calculated result.
    EXPECT_EQ(q.find("15,0000"), std::string::npos);
}

// Without a group letter the title ends after the topic; with one, ", Gruppe B" is added.
TEST(WorksheetText, TitlesNameTheGroup) {
    EXPECT_EQ(worksheet::Title(Kind::KS2, false), "Arbeitsblatt: S′-Koordinaten ablesen");
    EXPECT_EQ(worksheet::Title(Kind::Zwillinge, true, 'B'),
              "Lösungen: Zwillingsparadoxon, Gruppe B");
}

// Names match exactly: capitals, a shortened name, a trailing blank or an empty text give nullopt.
TEST(WorksheetText, KindsByName) {
    EXPECT_EQ(worksheet::KindNamed("zeichne"), Kind::Zeichne);
    EXPECT_EQ(worksheet::KindNamed("ks2"), Kind::KS2);
    EXPECT_EQ(worksheet::KindNamed("zwillinge"), Kind::Zwillinge);
    EXPECT_EQ(worksheet::KindNamed("addition"), Kind::Addition);
    for (const char* bad : {"", "KS2", "Zeichne", "ks", "zeichne "})
        EXPECT_EQ(worksheet::KindNamed(bad), std::nullopt) << bad;
}

}  // namespace
