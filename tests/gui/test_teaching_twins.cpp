// "Zwillingsparadoxon": the command and its tool window, the three fields
// against an independent computation for a table of (v, T) in both builds,
// the journey's lines against the model, and the warning when the twins meet
// again beyond the diagram.
#include "Form1Fixture.h"
#include "LessonModel.h"
#include "app/figures/FigureCaption.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "components/Ks/KsAccessible.h"
#include "ui_ZwillingeBox.h"

namespace {

struct Row {
    const char* what;
    int vPos;  // vScroll position, or 0 to set k instead
    int kPos;  // kScroll position when vPos is 0
    int TPos;  // T = TPos / 10
    // The fields as worked out by hand (nullptr: the model alone).
    const char* zweistein;
    const char* einstein;
    const char* ratio;
    bool warning;  // the meeting lies beyond t = 20
    int zweisteinTicks, einsteinTicks;
};

// clang-format off
const Row kRows[] = {
    // The lesson's example: turn at (7.5; 4.5), back at 15.
    {"v 0.6, T 3", 60, 0, 30, " 12.0000", " 15.0000", "  1.2500", false, 12, 15},
    {"v 0.6, T 3.9: back at 19.5, the last inside", 60, 0, 39, " 15.6000", nullptr, nullptr, false, 15, 19},
    {"v 0.6, T 4: back at exactly 20, outside", 60, 0, 40, " 16.0000", " 20.0000", "  1.2500", true, 8, 19},
    // k = 1.7321 as the field holds it: 4.00017 T < 20 up to T = 4.9.
    {"v 0.5, T 4.9", 50, 0, 49, nullptr, nullptr, nullptr, false, 16, 19},
    {"v 0.5, T 5: back at 20.0009, outside", 50, 0, 50, " 17.3210", " 20.0009", "  1.1547", true, 8, 19},
    // The ends of the ranges.
    {"v 0.01, T 1", 1, 0, 10, "  2.0202", "  2.0203", "  1.0001", false, 2, 2},
    {"v 0.01, T 10", 1, 0, 100, nullptr, nullptr, nullptr, true, 10, 19},
    {"k 5, T 1: the echo and the meeting outside", 0, 500, 10, " 10.0000", " 26.0000", "  2.6000", true, 5, 19},
    {"k 1.01, T 10", 0, 101, 100, nullptr, nullptr, nullptr, true, 10, 19},
    // R itself beyond the diagram: no journey, Einstein's clock only.
    {"v 0.99, T 10: Einstein ages 2.0E+0003", 99, 0, 100, nullptr, " 2.0E+0003", nullptr, true, 0, 19},
};
// clang-format on

class Twins : public Form1Test {
  protected:
    TwinView& View() { return *form->Teaching()->Twins(); }
    Ui::TZwillingeBox& Box() { return *View().Box()->ui(); }
    void Set(const Row& r) {
        if (r.vPos != 0)
            StepTo(ui().vScroll, r.vPos);
        else
            StepTo(ui().kScroll, r.kPos);
        StepTo(ui().TScroll, r.TPos);
    }
    TColor ColorOf(lesson_model::Pen p) {
        switch (p) {
            case lesson_model::Pen::Einstein:
                return clLime;
            case lesson_model::Pen::Zweistein:
                return clBlue;
            case lesson_model::Pen::Light:
                return clRed;
            default:
                return clBlack;
        }
    }
};

TEST_P(Twins, FieldsLinesAndWarningAgainstTheModel) {
    ui().Zwillinge1->setChecked(true);
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.what);
        Set(r);
        ModalAnswerer answerer;
        Box().ReiseBtn->click();
        const float v = ui().vEDit->Number(), k = ui().lumiquotEdit->Number();
        const float T = ui().TEDit->Number();
        const lesson_model::Twins want = lesson_model::TwinsOf(v, k, T);

        const QString zweistein = Box().ZwillingeZweisteinEdit->text();
        const QString einstein = Box().ZwillingeEinsteinEdit->text();
        const QString ratio = Box().ZwillingeVerhaeltnisEdit->text();
        EXPECT_EQ(zweistein.toStdString(), lesson_model::FieldText(want.zweistein));
        EXPECT_EQ(einstein.toStdString(), lesson_model::FieldText(want.einstein));
        EXPECT_EQ(ratio.toStdString(), lesson_model::FieldText(want.ratio));
        if (r.zweistein) {
            EXPECT_EQ(zweistein, r.zweistein);
        }
        if (r.einstein) {
            EXPECT_EQ(einstein, r.einstein);
        }
        if (r.ratio) {
            EXPECT_EQ(ratio, r.ratio);
        }

        // The warning in the words of the construction's, and only then.
        ASSERT_EQ(want.back, !r.warning);
        if (r.warning) {
            ASSERT_EQ(answerer.boxes().size(), 1u);
            EXPECT_EQ(answerer.boxes()[0].text,
                      "Zweistein kehrt nicht\ninnerhalb des Diagramms zu Einstein zurück!");
            EXPECT_EQ(answerer.boxes()[0].icon, QMessageBox::Warning);
        } else {
            EXPECT_TRUE(answerer.boxes().empty());
        }

        const std::vector<CanvasLine> got = GraphLines();
        ASSERT_EQ(got.size(), want.lines.size());
        int zTicks = 0, eTicks = 0;
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            const lesson_model::Drawn& d = want.lines[i];
            EXPECT_EQ(got[i].from, Event(d.line.from.place, d.line.from.time));
            EXPECT_EQ(got[i].to, Event(d.line.to.place, d.line.to.time));
            EXPECT_EQ(got[i].color, ColorOf(d.pen));
            // Every line but the ticks ends inside the plot.
            if (d.tick)
                (d.pen == lesson_model::Pen::Zweistein ? zTicks : eTicks) += 1;
            else
                EXPECT_LE(std::max(d.line.from.time, d.line.to.time), 20.0f);
        }
        EXPECT_EQ(zTicks, r.zweisteinTicks);
        EXPECT_EQ(eTicks, r.einsteinTicks);
        EXPECT_EQ(form->LastDrawing(), TForm1::Drawing::Zwillinge);
    }
}

// The drawing replaces what was there, and "Zeichne" afterwards draws its own
// picture as without the command.
TEST_P(Twins, ErasesAndLeavesTheOtherDrawingsAlone) {
    StepTo(ui().vScroll, 60);
    StepTo(ui().TScroll, 30);
    ui().BitBtn1->click();
    const std::vector<CanvasLine> zeichne = GraphLines();
    const QString tZweistein = ui().t_Zweistein->text();
    ui().Zwillinge1->setChecked(true);
    Box().ReiseBtn->click();
    const std::vector<CanvasLine> journey = GraphLines();
    Box().ReiseBtn->click();
    EXPECT_EQ(GraphLines(), journey);  // drawn afresh, not on top
    // The construction's fields are not the journey's.
    EXPECT_EQ(ui().t_Zweistein->text(), tZweistein);
    ui().BitBtn1->click();
    EXPECT_EQ(GraphLines(), zeichne);
    EXPECT_EQ(form->LastDrawing(), TForm1::Drawing::Zeichne);
}

TEST_P(Twins, CommandShowsTheToolWindowAndClosingUnchecksIt) {
    EXPECT_EQ(View().Box(), nullptr);
    ui().Zwillinge1->trigger();
    ASSERT_NE(View().Box(), nullptr);
    TZwillingeBox* box = View().Box();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->objectName(), "ZwillingeBox");
    EXPECT_EQ(box->windowTitle(), "Zwillingsparadoxon");
    EXPECT_EQ(box->windowType(), Qt::Tool);
    EXPECT_EQ(Box().ReiseBtn->text(), "Reise zeichnen");
    for (TSingEdit* f : {Box().ZwillingeZweisteinEdit, Box().ZwillingeEinsteinEdit,
                         Box().ZwillingeVerhaeltnisEdit})
        EXPECT_TRUE(f->isReadOnly()) << f->objectName().toStdString();
    box->close();
    EXPECT_FALSE(ui().Zwillinge1->isChecked());
    ui().Zwillinge1->trigger();
    EXPECT_TRUE(box->isVisible());
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(ui().Zwillinge1->isChecked());
    EXPECT_FALSE(box->isVisible());
    // Switching the command off hides the window and leaves the picture.
    ui().Zwillinge1->trigger();
    Box().ReiseBtn->click();
    const std::vector<CanvasLine> journey = GraphLines();
    ui().Zwillinge1->trigger();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(GraphLines(), journey);
}

TEST_P(Twins, CaptionGivesTheAges) {
    StepTo(ui().vScroll, 60);
    StepTo(ui().TScroll, 30);
    ui().Zwillinge1->setChecked(true);
    Box().ReiseBtn->click();
    const QStringList lines = FigureCaptionOf(*form);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "v = 0.6000   k = 2.0000   T = 3.0000 s");
    EXPECT_EQ(lines[1],
              "Zweistein altert um 12.0000 s   Einstein altert um 15.0000 s   Verhältnis: 1.2500");
    ui().W2Btn->click();
    EXPECT_EQ(FigureCaptionOf(*form).size(), 1);
}

// Screen readers get the ages with the drawing, on the diagram and on the
// button that drew it.
TEST_P(Twins, TheDescriptionGivesTheAges) {
    StepTo(ui().vScroll, 60);
    StepTo(ui().TScroll, 30);
    ui().Zwillinge1->setChecked(true);
    Box().ReiseBtn->click();
    const QString description = LongDescription(ui().MinKS);
    EXPECT_TRUE(
        description.startsWith("Zwillingsparadoxon: Zweisteins Reise hin und zurück mit "
                               "v = 0.6000, k = 2.0000, T = 3.0000."))
        << description.toStdString();
    EXPECT_TRUE(description.contains(
        "Zweistein altert um 12.0000 s   Einstein altert um 15.0000 s   Verhältnis: 1.2500."))
        << description.toStdString();
    EXPECT_EQ(ui().MinKS->accessibleDescription(), "Zwillingsparadoxon");
    EXPECT_EQ(Box().ReiseBtn->accessibleDescription(), "Zwillingsparadoxon");
    // Another drawing takes the results away from the button.
    ui().W2Btn->click();
    EXPECT_TRUE(Box().ReiseBtn->accessibleDescription().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, Twins, ::testing::Values(Build::V11, Build::V12), BuildName);

}  // namespace
