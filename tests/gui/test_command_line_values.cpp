// The values of --v, --k and --T: every option given writes its field by the
// bar's own rule, also where the bar already stands at that value (T = 1 and
// v = 0.01 are the bars' start positions, while the fields show the start
// texts 2.0000 and 1.0100). Checked against an independent computation, in
// the fields and in the caption, for a figure and a worksheet of both builds.
#include <QTemporaryDir>
#include <cmath>

#include "Form1Fixture.h"
#include "LessonModel.h"
#include "app/figures/CommandLineExport.h"
#include "app/figures/FigureCaption.h"
#include "app/figures/Worksheet.h"
#include "logic/commandline/ExportArguments.h"

namespace {

using LD = long double;

struct Row {
    const char* what;
    std::vector<std::string> options;
    bool fits;  // the construction lies inside the diagram (a worksheet is written)
};

// clang-format off
const Row kRows[] = {
    {"no option: the start state", {}, true},
    {"T at the bar's start position", {"--T", "1"}, true},
    {"the same as 1.0", {"--T", "1.0"}, true},
    {"T at the start text's value", {"--T", "2"}, true},
    {"v at the bar's start position", {"--v", "0.01"}, true},
    {"k at the bar's start position", {"--k", "1.01"}, true},
    {"v and T elsewhere", {"--v", "0,5", "--T", "6"}, true},
    {"k at its end", {"--k", "5", "--T", "1"}, false},
    {"v at its end, T at the bar's start", {"--v", "0.99", "--T", "1"}, false},
};
// clang-format on

// What the three fields show after the options: the start texts for a value
// not given, else the bar's rule (k from v, v from k) computed independently.
struct Fields {
    std::string v, k, T;
};
Fields Want(const std::vector<std::string>& options) {
    Fields f{"  0.0100", "  1.0100", "  2.0000"};
    for (std::size_t i = 0; i + 1 < options.size(); i += 2) {
        std::string text = options[i + 1];
        for (char& c : text)
            if (c == ',') c = '.';
        const float x = std::stof(text);
        if (options[i] == "--v") {
            f.v = lesson_model::FieldText(x);
            f.k = lesson_model::FieldText(float(std::sqrt((1.0L + LD(x)) / (1.0L - LD(x)))));
        } else if (options[i] == "--k") {
            f.k = lesson_model::FieldText(x);
            const LD kk = LD(x) * LD(x);
            f.v = lesson_model::FieldText(float((kk - 1.0L) / (kk + 1.0L)));
        } else {
            f.T = lesson_model::FieldText(x);
        }
    }
    return f;
}

class CommandLineValues : public Form1Test {
  protected:
    CommandLine Parse(const std::string& flag, const std::string& file,
                      const std::vector<std::string>& options) {
        std::vector<std::string> args{flag,
                                      dir.filePath(QString::fromStdString(file)).toStdString()};
        args.insert(args.end(), options.begin(), options.end());
        return ParseCommandLine(args);
    }
    void ExpectFields(const Fields& want) {
        EXPECT_EQ(ui().vEDit->text().toStdString(), want.v);
        EXPECT_EQ(ui().lumiquotEdit->text().toStdString(), want.k);
        EXPECT_EQ(ui().TEDit->text().toStdString(), want.T);
    }
    // A fresh window, as each program run has.
    void Fresh() {
        form = MakeForm(GetParam());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    const char* Program() const { return horizontal() ? "lumiquot2" : "lumiquot1"; }
    QTemporaryDir dir;
};

TEST_P(CommandLineValues, EveryOptionWritesItsFieldAsTheBarDoes) {
    ASSERT_TRUE(dir.isValid());
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.what);
        const Fields want = Want(r.options);

        Fresh();
        const CommandLine figure = Parse("--export", "f.svg", r.options);
        ASSERT_EQ(figure.action, CommandLine::Action::Export) << figure.error;
        EXPECT_EQ(ExportFigure(*form, figure.request, Program()), 0);
        ExpectFields(want);
        auto trimmed = [](std::string s) { return s.substr(s.find_first_not_of(' ')); };
        const QStringList caption = FigureCaptionOf(*form);
        ASSERT_FALSE(caption.isEmpty());
        EXPECT_EQ(caption[0].toStdString(), "v = " + trimmed(want.v) + "   k = " + trimmed(want.k) +
                                                "   T = " + trimmed(want.T) + " s");

        if (!r.fits) continue;
        Fresh();
        const CommandLine sheet = Parse("--worksheet", "w.pdf", r.options);
        ASSERT_EQ(sheet.action, CommandLine::Action::Worksheet) << sheet.error;
        EXPECT_EQ(WriteWorksheet(*form, sheet.worksheet, Program()), 0);
        ExpectFields(want);
    }
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, CommandLineValues, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
