// "Zwillingsparadoxon": the command and its tool window, the fields against
// an independent computation for a table of (v, T) in both builds, the
// journey's lines against the model (cut at the diagram's edge, with and
// without Zweistein's own flashes), the warning naming the event beyond the
// diagram, and the fields following the values at once.
#include "Form1Fixture.h"
#include "LessonModel.h"
#include "app/figures/FigureCaption.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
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
    const char* warning;                // the event beyond t = 20 the warning names, or none
    int zweisteinTicks, einsteinTicks;  // -1: the model alone
};

constexpr const char* kTurn = "Zweisteins Umkehr";
constexpr const char* kMeeting = "Das Treffen";

// clang-format off
const Row kRows[] = {
    // The lesson's example: turn at (4.5; 7.5), back at 15.
    {"v 0.6, T 3", 60, 0, 30, " 12.0000", " 15.0000", "  1.2500", nullptr, 12, 15},
    {"v 0.6, T 3.9: back at 19.5", 60, 0, 39, " 15.6000", nullptr, nullptr, nullptr, 15, 19},
    {"v 0.6, T 4: back at exactly 20, on the edge, inside", 60, 0, 40, " 16.0000", " 20.0000", "  1.2500", nullptr, 16, 20},
    // k = 1.7321 as the field holds it: 4.00017 T <= 20 up to T = 4.9.
    {"v 0.5, T 4.9", 50, 0, 49, nullptr, nullptr, nullptr, nullptr, 16, 19},
    {"v 0.5, T 5: back at 20.0009, the return leg cut at the edge", 50, 0, 50, " 17.3210", " 20.0009", "  1.1547", kMeeting, 17, 20},
    // The ends of the ranges.
    {"v 0.01, T 1", 1, 0, 10, "  2.0202", "  2.0203", "  1.0001", nullptr, 2, 2},
    {"v 0.01, T 10", 1, 0, 100, nullptr, nullptr, nullptr, kMeeting, -1, 20},
    // Turn at (12; 13), echo at 25, meeting at 26: the echo and the way
    // back cut at the edge, his ticks at 15.6 and 18.2 on the way back.
    {"k 5, T 1", 0, 500, 10, " 10.0000", " 26.0000", "  2.6000", kMeeting, 7, 20},
    {"k 1.01, T 10", 0, 101, 100, nullptr, nullptr, nullptr, kMeeting, -1, 20},
    // R itself beyond the diagram: the way out and the flash to the edge,
    // his first two ticks (at 7.09 and 14.18).
    {"v 0.99, T 10: Einstein ages 2.0E+0003", 99, 0, 100, nullptr, " 2.0E+0003", nullptr, kTurn, 2, 20},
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
            case lesson_model::Pen::Flash:
                return TwinView::kZweisteinFlashColor;
            default:
                return clBlack;
        }
    }
};

TEST_P(Twins, FieldsLinesAndWarningAgainstTheModel) {
    ui().Zwillinge1->setChecked(true);
    for (const bool flashes : {false, true}) {
        {
            // The switch redraws the journey shown, warning again.
            ModalAnswerer answerer;
            Box().ZweisteinBlitzeBox->setChecked(flashes);
        }
        for (const Row& r : kRows) {
            SCOPED_TRACE(r.what);
            SCOPED_TRACE(flashes ? "with his flashes" : "without his flashes");
            Set(r);
            ModalAnswerer answerer;
            Box().ReiseBtn->click();
            const float v = ui().vEDit->Number(), k = ui().lumiquotEdit->Number();
            const float T = ui().TEDit->Number();
            const lesson_model::Twins want = lesson_model::TwinsOf(v, k, T, flashes);

            const QString zweistein = Box().ZwillingeZweisteinEdit->text();
            const QString einstein = Box().ZwillingeEinsteinEdit->text();
            const QString ratio = Box().ZwillingeVerhaeltnisEdit->text();
            EXPECT_EQ(zweistein.toStdString(), lesson_model::FieldText(want.zweistein));
            EXPECT_EQ(einstein.toStdString(), lesson_model::FieldText(want.einstein));
            EXPECT_EQ(ratio.toStdString(), lesson_model::FieldText(want.ratio));
            EXPECT_EQ(Box().UmkehrXEdit->text().toStdString(),
                      lesson_model::FieldText(want.turn.place));
            EXPECT_EQ(Box().UmkehrTEdit->text().toStdString(),
                      lesson_model::FieldText(want.turn.time));
            if (r.zweistein) {
                EXPECT_EQ(zweistein, r.zweistein);
            }
            if (r.einstein) {
                EXPECT_EQ(einstein, r.einstein);
            }
            if (r.ratio) {
                EXPECT_EQ(ratio, r.ratio);
            }

            // The warning names the event beyond the diagram, and only then.
            ASSERT_EQ(want.back, r.warning == nullptr);
            ASSERT_EQ(want.turned, r.warning != kTurn);
            if (r.warning) {
                ASSERT_EQ(answerer.boxes().size(), 1u);
                EXPECT_EQ(answerer.boxes()[0].text,
                          QString(r.warning) + " liegt außerhalb des Diagramms (t > 20\u202Fs).");
                EXPECT_EQ(answerer.boxes()[0].icon, QMessageBox::Warning);
            } else {
                EXPECT_TRUE(answerer.boxes().empty());
            }

            const std::vector<CanvasLine> got = GraphLines();
            ASSERT_EQ(got.size(), want.lines.size());
            int zTicks = 0, eTicks = 0;
            const int edge = horizontal() ? Event(0, 20).x() : Event(0, 20).y();
            for (std::size_t i = 0; i < got.size(); ++i) {
                SCOPED_TRACE(i);
                const lesson_model::Drawn& d = want.lines[i];
                EXPECT_EQ(got[i].from, Event(d.line.from.place, d.line.from.time));
                EXPECT_EQ(got[i].to, Event(d.line.to.place, d.line.to.time));
                EXPECT_EQ(got[i].color, ColorOf(d.pen));
                if (d.tick) {
                    (d.pen == lesson_model::Pen::Zweistein ? zTicks : eTicks) += 1;
                    continue;
                }
                // Every other line ends inside the plot, a cut one on the
                // edge's pixel.
                EXPECT_LE(std::max(d.line.from.time, d.line.to.time), 20.0f);
                const int end = horizontal() ? got[i].to.x() : got[i].to.y();
                if (d.line.to.time == 20.0f) {
                    EXPECT_EQ(end, edge);
                }
            }
            if (r.zweisteinTicks >= 0) {
                EXPECT_EQ(zTicks, r.zweisteinTicks);
            }
            EXPECT_EQ(eTicks, r.einsteinTicks);
            EXPECT_EQ(form->LastDrawing(), TForm1::Drawing::Zwillinge);
        }
    }
}

// Where the meeting lies beyond the diagram, the return leg still runs up to
// the edge: at v = 0.8, T = 2.5 from the turn (10; 12.5) to (4; 20).
TEST_P(Twins, TheReturnLegIsCutAtTheEdgeNotDropped) {
    StepTo(ui().vScroll, 80);
    StepTo(ui().TScroll, 25);
    ui().Zwillinge1->setChecked(true);
    ModalAnswerer answerer;
    Box().ReiseBtn->click();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    bool returnLeg = false;
    for (const CanvasLine& l : GraphLines())
        if (l.color == clBlue && l.from == Event(10.0f, 12.5f) && l.to == Event(4.0f, 20.0f))
            returnLeg = true;
    EXPECT_TRUE(returnLeg);
}

// The fields follow the main window's values at once; the drawing waits for
// the button, and the switch redraws a journey already shown.
TEST_P(Twins, FieldsFollowTheValuesAtOnce) {
    StepTo(ui().vScroll, 60);
    StepTo(ui().TScroll, 30);
    ui().Zwillinge1->setChecked(true);
    Box().ReiseBtn->click();
    EXPECT_EQ(Box().ZwillingeEinsteinEdit->text(), " 15.0000");
    EXPECT_EQ(Box().JuengerLabel->text(), "Zweistein ist jünger um 3,0000\u202Fs.");
    const std::vector<CanvasLine> journey = GraphLines();
    StepTo(ui().TScroll, 20);
    EXPECT_EQ(Box().ZwillingeZweisteinEdit->text(), "  8.0000");
    EXPECT_EQ(Box().ZwillingeEinsteinEdit->text(), " 10.0000");
    EXPECT_EQ(Box().UmkehrXEdit->text(), "  3.0000");
    EXPECT_EQ(Box().UmkehrTEdit->text(), "  5.0000");
    EXPECT_EQ(Box().JuengerLabel->text(), "Zweistein ist jünger um 2,0000\u202Fs.");
    StepTo(ui().kScroll, 300);  // v = 0.8
    EXPECT_EQ(Box().ZwillingeVerhaeltnisEdit->text(), "  1.6667");
    EXPECT_EQ(GraphLines(), journey);
    Box().ReiseBtn->click();
    const std::size_t plain = GraphLines().size();
    Box().ZweisteinBlitzeBox->setChecked(true);
    EXPECT_GT(GraphLines().size(), plain);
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
    const QString description = ui().MinKS->accessibleDescription();
    EXPECT_TRUE(
        description.startsWith("Zwillingsparadoxon: Zweisteins Reise hin und zurück mit "
                               "v = 0.6000, k = 2.0000, T = 3.0000."))
        << description.toStdString();
    EXPECT_TRUE(description.contains(
        "Zweistein altert um 12.0000 s   Einstein altert um 15.0000 s   Verhältnis: 1.2500."))
        << description.toStdString();
    EXPECT_EQ(Box().ReiseBtn->accessibleDescription(), description);
    // Another drawing takes the results away from the button.
    ui().W2Btn->click();
    EXPECT_TRUE(Box().ReiseBtn->accessibleDescription().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, Twins, ::testing::Values(Build::V11, Build::V12), BuildName);

}  // namespace
