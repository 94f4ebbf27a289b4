// The command line: each accepted form with what it asks for, each refused one
// with the words its one-line message must contain.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "logic/commandline/ExportArguments.h"

namespace {

// Feeds ParseCommandLine with command lines written as single strings, which Split cuts into
// words. One table holds figure, help and start-up lines that must be accepted, another holds
// refused lines with two pieces that the error message must contain; worksheets, Dreistein's speed
// and the equal scale have small tables of their own. Speeds, k and T are compared as whole
// positions of their bars, not as decimals: v = 0.5 is 50 and T = 2 is 20. GridPosition, which
// turns such a text into a position, is also tested directly, and the last test reads the help
// text.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    // Extraction skips runs of white space, so an empty string gives no words, which stands for a
    // start without arguments. There is no quoting: a file name with a blank cannot be written in
    // these tables.
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// For an action other than Export the test stops after action and platformGiven, so the other
// values in such a row are only fillers and nothing compares them.
struct Accepted {
    const char* args;
    CommandLine::Action action;
    // Expected from the ending of the file name, which may be in capitals: F.PDF gives Pdf.
    ExportFormat format;
    // One step is 0.01 for v and k and 0.1 for T, so k = 1,73 is 173 and T = 10,0 is 100. The
    // value -1 is free to mean unset because the bars start at 1, 101 and 10.
    int v, k, t;  // -1: left at start-up
    ExportShow show;
    bool caption;
    int scale;
    bool platformGiven;
};

// The rows vary the spelling as much as the values: a value after = or as the next word, decimal
// point or comma, no leading zero (.99), surplus zeros (1.0100 is still 101), and options before
// or after --export. Options such as -style=fusion or --display :0 pass through and leave the
// action at Run; among them only -platform sets platformGiven. A /? after an export turns the
// whole line into Help.
const Accepted kAccepted[] = {
    {"", CommandLine::Action::Run, ExportFormat::Png, -1, -1, -1, ExportShow::Zeichne, true, 2,
     false},
    {"-platform xcb", CommandLine::Action::Run, ExportFormat::Png, -1, -1, -1, ExportShow::Zeichne,
     true, 2, true},
    {"-style=fusion -reverse --display :0", CommandLine::Action::Run, ExportFormat::Png, -1, -1, -1,
     ExportShow::Zeichne, true, 2, false},
    {"--help", CommandLine::Action::Help, ExportFormat::Png, -1, -1, -1, ExportShow::Zeichne, true,
     2, false},
    {"-h", CommandLine::Action::Help, ExportFormat::Png, -1, -1, -1, ExportShow::Zeichne, true, 2,
     false},
    {"/?", CommandLine::Action::Help, ExportFormat::Png, -1, -1, -1, ExportShow::Zeichne, true, 2,
     false},
    {"--export a.png /?", CommandLine::Action::Help, ExportFormat::Png, -1, -1, -1,
     ExportShow::Zeichne, true, 2, false},
    {"--version", CommandLine::Action::Version, ExportFormat::Png, -1, -1, -1, ExportShow::Zeichne,
     true, 2, false},
    {"--export a.png", CommandLine::Action::Export, ExportFormat::Png, -1, -1, -1,
     ExportShow::Zeichne, true, 2, false},
    {"--export fig.svg --v 0.5 --T 2 --show zeichne", CommandLine::Action::Export,
     ExportFormat::Svg, 50, -1, 20, ExportShow::Zeichne, true, 2, false},
    {"--export=F.PDF --k 1,73 --T=10,0 --show ks2 --no-caption", CommandLine::Action::Export,
     ExportFormat::Pdf, -1, 173, 100, ExportShow::KS2, false, 2, false},
    {"--show gz --export x.png --scale 4 --v 0.01", CommandLine::Action::Export, ExportFormat::Png,
     1, -1, -1, ExportShow::GleichZeit, true, 4, false},
    {"--export x.png --scale 1 --v .99 --show go", CommandLine::Action::Export, ExportFormat::Png,
     99, -1, -1, ExportShow::GleichOrt, true, 1, false},
    {"--export x.png --k 5 --T 1 --show ks", CommandLine::Action::Export, ExportFormat::Png, -1,
     500, 10, ExportShow::KS, true, 2, false},
    {"--export x.png --k 1.0100 --T 9.90 --show w2 -platform offscreen",
     CommandLine::Action::Export, ExportFormat::Png, -1, 101, 99, ExportShow::W2, true, 2, true},
    {"--export z.svg --v 0.6 --T 3 --show zwillinge", CommandLine::Action::Export,
     ExportFormat::Svg, 60, -1, 30, ExportShow::Zwillinge, true, 2, false},
    {"--export a.pdf --show addition --v 0.6 --T 2", CommandLine::Action::Export, ExportFormat::Pdf,
     60, -1, 20, ExportShow::Addition, true, 2, false},
};

// A parameterized suite has a single parameter type, so the accepted and the refused lines each
// need a fixture, empty as it is.
class CommandLineAccepted : public ::testing::TestWithParam<Accepted> {};

TEST_P(CommandLineAccepted, AsksForWhatItSays) {
    const Accepted& c = GetParam();
    const CommandLine got = ParseCommandLine(Split(c.args));
    // ASSERT ends the case here, since the values below mean nothing after a wrong action; the
    // parser's message is printed to show why a line was refused.
    ASSERT_EQ(got.action, c.action) << c.args << ": " << got.error;
    EXPECT_EQ(got.platformGiven, c.platformGiven) << c.args;
    // platformGiven is compared before this return because it counts for a plain start too, as in
    // "-platform xcb".
    if (c.action != CommandLine::Action::Export) return;
    const ExportRequest& r = got.request;
    EXPECT_EQ(r.format, c.format) << c.args;
    // An unset position turns into the table's -1, so a row fails both when a given value is lost
    // and when an option sets a bar that it should leave alone.
    EXPECT_EQ(r.vPosition.value_or(-1), c.v) << c.args;
    EXPECT_EQ(r.kPosition.value_or(-1), c.k) << c.args;
    EXPECT_EQ(r.tPosition.value_or(-1), c.t) << c.args;
    EXPECT_EQ(r.show, c.show) << c.args;
    EXPECT_EQ(r.caption, c.caption) << c.args;
    // Rows without --scale expect 2, for SVG and PDF as well as for PNG.
    EXPECT_EQ(r.scale, c.scale) << c.args;
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineAccepted, ::testing::ValuesIn(kAccepted));

// Both texts are searched for as pieces of the message, which leaves the rest of its wording free.
// Short values are written with their quotation marks, as „1“, because a bare 1 would also be
// found in a list of allowed values such as "0.01 bis 0.99".
struct Refused {
    const char* args;
    const char* names;    // what the message names
    const char* allowed;  // the allowed values it lists
};

// A value may fail by its form (0.5x, 0.5.0, a lone comma), by its range (k = 5.01) or by lying
// between two steps: T = 2.05 would be 20.5 steps of 0.1. Other rows refuse options that exclude
// each other, such as --v and --k, options given twice, and options that need a certain output or
// drawing, such as --u without addition. Codes for --show are case sensitive, so KS is refused
// although ks is accepted.
const Refused kRefused[] = {
    {"--bogus", "--bogus", "--export DATEI"},
    {"stray", "„stray“", "--export DATEI"},
    {"--v 0.5", "--v", "--export DATEI"},
    {"--no-caption", "--no-caption", "--export DATEI"},
    {"--export", "--export", ".png, .svg oder .pdf"},
    {"--export x.gif", "x.gif", ".png, .svg, .pdf"},
    {"--export x", "„x“", ".png, .svg, .pdf"},
    {"--export x.png --v 0.005", "0.005", "0.01 bis 0.99 in Schritten von 0.01"},
    {"--export x.png --v 0.505", "0.505", "0.01 bis 0.99 in Schritten von 0.01"},
    {"--export x.png --v 1", "„1“", "0.01 bis 0.99 in Schritten von 0.01"},
    {"--export x.png --v 0", "„0“", "0.01 bis 0.99"},
    {"--export x.png --v -0.5", "-0.5", "0.01 bis 0.99"},
    {"--export x.png --v 0.5x", "0.5x", "0.01 bis 0.99"},
    {"--export x.png --v 0.5.0", "0.5.0", "0.01 bis 0.99"},
    {"--export x.png --v", "--v", "0.01 bis 0.99"},
    {"--export x.png --k 1", "„1“", "1.01 bis 5.00 in Schritten von 0.01"},
    {"--export x.png --k 5.01", "5.01", "1.01 bis 5.00"},
    {"--export x.png --T 0.9", "0.9", "1.0 bis 10.0 in Schritten von 0.1"},
    {"--export x.png --T 2.05", "2.05", "1.0 bis 10.0 in Schritten von 0.1"},
    {"--export x.png --T 10.1", "10.1", "1.0 bis 10.0"},
    {"--export x.png --T ,", "„,“", "1.0 bis 10.0"},
    {"--export x.png --v 0.5 --k 2", "--v und --k", "eine von beiden"},
    {"--export x.png --show zeichnen", "zeichnen", "ks, w2, zeichne, gz, go, ks2"},
    {"--export x.png --show KS", "KS", "ks, w2, zeichne, gz, go, ks2"},
    {"--export x.png --scale 3", "„3“", "1, 2 oder 4"},
    {"--export x.png --show Zwillinge", "Zwillinge", "ks2, zwillinge, addition"},
    {"--export x.png --show addition --u 1", "„1“", "0.01 bis 0.99 in Schritten von 0.01"},
    {"--export x.png --show addition --u 0", "„0“", "0.01 bis 0.99"},
    {"--export x.png --show addition --u 0.605", "0.605", "0.01 bis 0.99"},
    {"--export x.png --show addition --u", "--u", "0.01 bis 0.99"},
    {"--export x.png --u 0.6", "--u", "--show addition"},
    {"--export x.png --show zwillinge --u 0.6", "--u", "--show addition"},
    {"--u 0.6", "--u", "--export DATEI"},
    {"--export x.svg --scale 2", "--scale", ".png"},
    {"--export x.png --v 0.5 --v 0.6", "--v", "zweimal"},
    {"--export x.png --export y.png", "--export", "zweimal"},
    {"--export x.png --no-caption=1", "--no-caption", "keinen Wert"},
    {"--export x.png -platform", "-platform", "Wert"},
    {"--worksheet w.png", "w.png", ".pdf"},
    {"--worksheet", "--worksheet", ".pdf"},
    {"--worksheet w.pdf --kind alles", "alles", "zeichne, ks2"},
    {"--worksheet w.pdf --kind", "--kind", "zeichne, ks2"},
    {"--worksheet w.pdf --show ks", "--show", "--v, --k, --T"},
    {"--worksheet w.pdf --no-caption", "--no-caption", "--kind"},
    {"--worksheet w.pdf --export f.png", "--export und --worksheet", "eine der beiden"},
    {"--worksheet w.pdf --v 1.5", "1.5", "0.01 bis 0.99"},
    {"--worksheet w.pdf --v 0.5 --k 2", "--v und --k", "eine von beiden"},
    {"--worksheet w.pdf --worksheet x.pdf", "--worksheet", "zweimal"},
    {"--kind ks2", "--kind", "--worksheet"},
    {"--worksheet w.pdf --u 0.5", "--u", "--kind addition"},
    {"--worksheet w.pdf --kind zwillinge --u 0.5", "--u", "--kind addition"},
    {"--worksheet w.pdf --variant C", "C", "A oder B"},
    {"--worksheet w.pdf --variant", "--variant", "A oder B"},
    {"--worksheet w.pdf --hints=ja", "--hints", "keinen Wert"},
    {"--export f.png --hints", "--hints", "--worksheet"},
    {"--variant B", "--variant", "--worksheet"},
    {"--export x.png --equal-scale", "--equal-scale", ".pdf"},
    {"--export x.svg --equal-scale", "--equal-scale", ".pdf"},
    {"--export x.pdf --equal-scale=ja", "--equal-scale", "keinen Wert"},
    {"--export x.pdf --equal-scale --equal-scale", "--equal-scale", "zweimal"},
    {"--equal-scale", "--equal-scale", "--export DATEI"},
    {"--worksheet w.pdf --equal-scale", "--equal-scale", "nur für --export"},
};

// What a worksheet command line asks for.
TEST(WorksheetCommandLine, FileKindAndTheBars) {
    struct Row {
        const char* args;
        const char* file;
        worksheet::Kind kind;
        int v, k, t;  // -1: left at start-up
        // Defaults let a row without --hints and --variant end after t; a group of 0 means that no
        // variant was asked for.
        bool hints = false;
        // Expected as a capital letter even when the line says --variant=a.
        char group = 0;
    };
    // A line without --kind expects the Zeichne sheet. The file name is expected as typed, so
    // A.PDF keeps its capitals.
    const Row rows[] = {
        {"--worksheet w.pdf", "w.pdf", worksheet::Kind::Zeichne, -1, -1, -1},
        {"--worksheet w.pdf --hints --variant B", "w.pdf", worksheet::Kind::Zeichne, -1, -1, -1,
         true, 'B'},
        {"--variant=a --worksheet w.pdf --kind ks2", "w.pdf", worksheet::Kind::KS2, -1, -1, -1,
         false, 'A'},
        {"--worksheet=A.PDF --kind ks2 --k 1,73", "A.PDF", worksheet::Kind::KS2, -1, 173, -1},
        {"--v 0.5 --T 2,5 --worksheet w.pdf --kind=zeichne -platform offscreen", "w.pdf",
         worksheet::Kind::Zeichne, 50, -1, 25},
        {"--worksheet z.pdf --kind zwillinge --T 3", "z.pdf", worksheet::Kind::Zwillinge, -1, -1,
         30},
        {"--worksheet a.pdf --kind addition --u 0.6 --v 0.6", "a.pdf", worksheet::Kind::Addition,
         60, -1, -1},
    };
    for (const Row& r : rows) {
        const CommandLine got = ParseCommandLine(Split(r.args));
        // In this loop ASSERT leaves the whole test, so later rows are not tried after a wrong
        // action, whereas a failed EXPECT below lets the loop go on.
        ASSERT_EQ(got.action, CommandLine::Action::Worksheet) << r.args << " " << got.error;
        EXPECT_EQ(got.worksheet.file, r.file) << r.args;
        EXPECT_EQ(got.worksheet.kind, r.kind) << r.args;
        EXPECT_EQ(got.worksheet.vPosition.value_or(-1), r.v) << r.args;
        EXPECT_EQ(got.worksheet.kPosition.value_or(-1), r.k) << r.args;
        EXPECT_EQ(got.worksheet.tPosition.value_or(-1), r.t) << r.args;
        EXPECT_EQ(got.worksheet.hints, r.hints) << r.args;
        EXPECT_EQ(got.worksheet.group, r.group) << r.args;
    }
}

class CommandLineRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(CommandLineRefused, OneLineNamingTheProblemAndTheAllowedValues) {
    const Refused& c = GetParam();
    const CommandLine got = ParseCommandLine(Split(c.args));
    ASSERT_EQ(got.action, CommandLine::Action::Error) << c.args;
    // No line break is allowed anywhere in the message, not even at its end.
    EXPECT_EQ(got.error.find('\n'), std::string::npos) << got.error;
    EXPECT_NE(got.error.find(c.names), std::string::npos) << c.args << " -> " << got.error;
    EXPECT_NE(got.error.find(c.allowed), std::string::npos) << c.args << " -> " << got.error;
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineRefused, ::testing::ValuesIn(kRefused));

// Every text on a bar's grid gives its position, whatever the spelling; every
// value between two steps gives none.
TEST(GridPosition, EveryStepOfEachBar) {
    // The arguments after the text are the number of decimals in a step and the lowest and highest
    // position: with 2 decimals, "0.07" is position 7.
    for (int p = 1; p <= 99; ++p) {
        // The extra zero keeps the single-digit positions right: without it p = 7 would read
        // "0.7", which is position 70.
        const std::string dot = "0." + std::string(p < 10 ? "0" : "") + std::to_string(p);
        std::string comma = dot;
        // Index 1 is the separator because these texts have a single digit before it.
        comma[1] = ',';
        EXPECT_EQ(GridPosition(dot, 2, 1, 99), p) << dot;
        // Zeros beyond the step leave the value on the grid: "0,07000" is still 7.
        EXPECT_EQ(GridPosition(comma + "000", 2, 1, 99), p) << comma;
        // A further digit that is not zero falls between two steps and must be refused, not
        // rounded: "0.071" would be 7.1 steps.
        EXPECT_EQ(GridPosition(dot + "1", 2, 1, 99), std::nullopt) << dot;
    }
    // The bar of T has one decimal: position 25 is written "2.5", and the highest, 100, is "10.0".
    for (int p = 10; p <= 100; ++p) {
        const std::string text = std::to_string(p / 10) + "." + std::to_string(p % 10);
        EXPECT_EQ(GridPosition(text, 1, 10, 100), p) << text;
        EXPECT_EQ(GridPosition(text + "5", 1, 10, 100), std::nullopt) << text;
    }
    // A text without a digit has no position, whether it is empty or just a separator.
    EXPECT_EQ(GridPosition("", 2, 1, 99), std::nullopt);
    EXPECT_EQ(GridPosition(".", 2, 1, 99), std::nullopt);
    // Twenty nines exceed even an unsigned 64-bit integer, which ends near 1.8 * 10^19, so such a
    // number must give no position instead of one from an overflowed value.
    EXPECT_EQ(GridPosition("99999999999999999999", 2, 1, 99), std::nullopt);
}

// Dreistein's speed is a position of his bar, read as v is; unset it keeps the
// bar's position at start.
TEST(CommandLineU, PositionOfDreisteinsBar) {
    const struct {
        const char* args;
        // Compared as an optional, without the -1 of the other tables, so nullopt has to stay
        // nullopt when --u is missing.
        std::optional<int> u;
    } rows[] = {{"--export a.png --show addition --u 0.6", 60},
                {"--export a.png --show addition --u=0,01", 1},
                {"--export a.png --u .99 --show addition", 99},
                {"--export a.png --show addition", std::nullopt}};
    for (const auto& r : rows) {
        const CommandLine c = ParseCommandLine(Split(r.args));
        ASSERT_EQ(c.action, CommandLine::Action::Export) << r.args << ": " << c.error;
        EXPECT_EQ(c.request.uPosition, r.u) << r.args;
    }
}

// Gleicher Maßstab: off unless asked for, and then only for a PDF page, with
// the other options of a figure kept as they are.
TEST(CommandLineEqualScale, OnlyWhenAskedForAPdf) {
    // The caption is compared along with the scale, to show that --equal-scale leaves it alone and
    // that --no-caption still works beside it. The PNG and SVG rows only check that the scale
    // stays off there; asking for it with those formats is among the refused lines.
    const struct {
        const char* args;
        bool equalScale;
        bool caption;
    } rows[] = {
        {"--export a.pdf", false, true},
        {"--export a.pdf --equal-scale", true, true},
        {"--equal-scale --export=A.PDF --no-caption --show ks2", true, false},
        {"--export a.pdf --v 0.6 --T 3 --show zwillinge --equal-scale", true, true},
        {"--export a.png", false, true},
        {"--export a.svg", false, true},
    };
    for (const auto& row : rows) {
        const CommandLine c = ParseCommandLine(Split(row.args));
        ASSERT_EQ(c.action, CommandLine::Action::Export) << row.args << ": " << c.error;
        EXPECT_EQ(c.request.equalScale, row.equalScale) << row.args;
        EXPECT_EQ(c.request.caption, row.caption) << row.args;
    }
}

TEST(HelpText, ListsEveryOption) {
    // The name handed in must come back in the usage line, as "Aufruf: lumiquot2".
    const std::string help = HelpText("lumiquot2");
    for (const char* option :
         {"Aufruf: lumiquot2", "--export DATEI", "--v V", "--k K", "--T T", "--show WAS",
          "--no-caption", "--scale N", "--equal-scale", "--help", "--version",
          ".png, .svg oder .pdf", "--u U", "zwillinge", "addition"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // Each --show code with the button it stands for.
    for (const char* show :
         {"ks       „Koordinatensystem (S)“", "w2       „Weltlinie von Zweistein“",
          "zeichne  „Zeichne“", "gz       „Linien gleicher Zeit (S' )“",
          "go       „Linien gleichen Ortes (S' )“", "ks2      „S'-Koordinatensystem“"})
        EXPECT_NE(help.find(show), std::string::npos) << show;
    // Every line fits a terminal of 80 columns (counted in characters).
    std::size_t start = 0;
    // Walks through the text line by line. When the last line has no line break, end is npos:
    // substr then takes all that is left, and start moves to the end of the text, which stops the
    // loop.
    while (start < help.size()) {
        const std::size_t end = help.find('\n', start);
        const std::string line = help.substr(start, end - start);
        std::size_t chars = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "ß" with
        // its two bytes counts once and „ with its three bytes as well. Counting bytes would make
        // lines with umlauts or German quotation marks look too long.
        for (unsigned char c : line) chars += (c & 0xC0) != 0x80;
        EXPECT_LE(chars, 80u) << line;
        // The + 1 steps over the line break; without it, find would return the same position again
        // and the loop would not end.
        start = end == std::string::npos ? help.size() : end + 1;
    }
}

}  // namespace
