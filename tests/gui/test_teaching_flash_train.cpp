// "Blitzfolge": with the command on, "Zeichne" draws the train of flashes sent
// at T, 2T, 3T, ... and a tick at every reception, checked line by line against
// an independent model for a table of (v, T), with the last flash that still
// fits and the first that does not; fields and warnings are the single
// construction's. Both builds.
#include "Form1Fixture.h"
#include "TeachingModel.h"
#include "app/figures/FigureCaption.h"
#include "app/teaching/FlashTrainView.h"
#include "app/teaching/TeachingViews.h"

namespace {

struct Row {
    const char* what;
    int vPos;  // vScroll position, or 0 to set k instead
    int kPos;  // kScroll position when vPos is 0
    int TPos;  // TScroll position: T = TPos / 10
    int lightLines;
    int ticks;
};

// clang-format off
const Row kRows[] = {
    // v = 0.5, T = 2: received at 4, 8, 12, 16; the fifth flash reaches
    // Zweistein at exactly t = 20, outside; echoes at 6, 12, 18 (not 24).
    {"v 0.5, T 2: fifth flash first not received", 50, 0, 20, 4 + 3, 4 + 3},
    // v = 0.01, T = 1: the 19th flash is the last one sent inside (20 is not).
    {"v 0.01, T 1: nineteen flashes, all echoed", 1, 0, 10, 2 * 19, 2 * 19},
    // v = 0.2, T = 1.5: received while 1.875 n < 20 (n <= 10), echoed while
    // 2.2498 n < 20 (n <= 8); sent up to n = 13.
    {"v 0.2, T 1.5: ten received, eight echoed", 20, 0, 15, 10 + 8, 10 + 8},
    // v = 0.33, T = 1.3: received while 1.9403 n < 20, echoed while
    // 2.5805 n < 20 (k = 1.4089 as the field holds it).
    {"v 0.33, T 1.3: ten received, seven echoed", 33, 0, 13, 10 + 7, 10 + 7},
    // One flash only, complete (echo at 19.8011); the second is not received.
    {"v 0.5, T 6.6: one complete flash", 50, 0, 66, 2, 2},
    // k = 2 (v 0.6), T = 4.9: echo at 19.6, complete; the second not received.
    {"k 2, T 4.9", 0, 200, 49, 2, 2},
    // The single construction stops at its second check: one path, one tick.
    {"v 0.5, T 6.7: echo outside, warning", 50, 0, 67, 1, 1},
    // Stops at the first check (tR exactly 20): nothing, although 2T = 16 is
    // sent inside the diagram.
    {"v 0.6, T 8: first check, warning", 60, 0, 80, 0, 0},
    {"v 0.99, T 1: never received", 99, 0, 10, 0, 0},
};
// clang-format on

class FlashTrain : public Form1Test {
  protected:
    struct Outcome {
        std::vector<CanvasLine> lines;
        std::vector<QString> fields;
        std::vector<QString> boxes;
        TColor graphFarbe;
    };
    Outcome Zeichne() {
        Outcome o;
        ModalAnswerer answerer;
        ui().BitBtn1->click();
        o.lines = GraphLines();
        o.fields = {ui().t_Zweistein->text(), ui().xEinsteinEdit->text(),
                    ui().tEinsteinEdit->text(), ui().T_R_Edit->text()};
        for (const SeenBox& b : answerer.boxes()) o.boxes.push_back(b.text);
        o.graphFarbe = ui().MinKS->GraphFarbe();
        return o;
    }
    void Set(const Row& r) {
        if (r.vPos != 0)
            StepTo(ui().vScroll, r.vPos);
        else
            StepTo(ui().kScroll, r.kPos);
        StepTo(ui().TScroll, r.TPos);
    }
    const FlashTrainView& View() { return *form->Teaching()->FlashTrain(); }
};

TEST_P(FlashTrain, LinesOfTheTrainAgainstTheModel) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.what);
        Set(r);
        ui().Blitzfolge1->setChecked(false);
        const Outcome single = Zeichne();
        ui().Blitzfolge1->setChecked(true);
        const Outcome train = Zeichne();

        const float T = ui().TEDit->Number(), v = ui().vEDit->Number();
        const float k = ui().lumiquotEdit->Number();
        const std::vector<model::Drawn> want = model::FlashTrain(T, v, k);
        // The world lines first, then the model's lines in order.
        ASSERT_EQ(train.lines.size(), 2 + want.size());
        for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(train.lines[i], single.lines[i]);
        int light = 0, ticks = 0;
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            const model::Drawn& d = want[i];
            const CanvasLine& got = train.lines[2 + i];
            EXPECT_EQ(got.from, Event(d.line.from.place, d.line.from.time));
            EXPECT_EQ(got.to, Event(d.line.to.place, d.line.to.time));
            const TColor color = d.kind == model::Drawn::Light           ? clRed
                                 : d.kind == model::Drawn::ZweisteinTick ? clBlue
                                                                         : clLime;
            EXPECT_EQ(got.color, color);
            EXPECT_EQ(got.style, psSolid);
            (d.kind == model::Drawn::Light ? light : ticks) += 1;
        }
        // The row's own count, worked out by hand.
        EXPECT_EQ(light, r.lightLines);
        EXPECT_EQ(ticks, r.ticks);
        // The single construction's lines come first and unchanged.
        const std::size_t firstFlash = single.lines.size();
        for (std::size_t i = 0; i < firstFlash; ++i) EXPECT_EQ(train.lines[i], single.lines[i]);
        // Fields, warnings and the pen's colour are those of the first flash.
        EXPECT_EQ(train.fields, single.fields);
        EXPECT_EQ(train.boxes, single.boxes);
        EXPECT_EQ(train.graphFarbe, single.graphFarbe);
    }
}

TEST_P(FlashTrain, ShownUntilAnotherDrawingAndOnlyWhenOn) {
    StepTo(ui().vScroll, 50);
    StepTo(ui().TScroll, 20);
    EXPECT_FALSE(form->Teaching()->FlashTrainShown());
    ui().Blitzfolge1->setChecked(true);
    ui().BitBtn1->click();
    EXPECT_TRUE(form->Teaching()->FlashTrainShown());
    EXPECT_EQ(form->Teaching()->FlashInterval(), 2.0f);
    // Switching the command off leaves the drawn train (and says so).
    ui().Blitzfolge1->setChecked(false);
    EXPECT_TRUE(form->Teaching()->FlashTrainShown());
    ui().BitBtn1->click();
    EXPECT_FALSE(form->Teaching()->FlashTrainShown());
    ui().Blitzfolge1->setChecked(true);
    ui().BitBtn1->click();
    ui().W2Btn->click();
    EXPECT_FALSE(form->Teaching()->FlashTrainShown());
    // Other drawings are not changed by the command.
    const std::vector<CanvasLine> w2 = GraphLines();
    ui().Blitzfolge1->setChecked(false);
    ui().W2Btn->click();
    EXPECT_EQ(GraphLines(), w2);
}

// An exported figure's caption says when a train is shown, and only then.
TEST_P(FlashTrain, CaptionNamesTheTrain) {
    StepTo(ui().vScroll, 50);
    StepTo(ui().TScroll, 20);
    const QString train =
        QStringLiteral("Blitzfolge: Einstein sendet im Abstand T = 2,0 s einen Lichtblitz");
    ui().BitBtn1->click();
    EXPECT_EQ(FigureCaptionOf(*form).size(), 4);
    ui().Blitzfolge1->setChecked(true);
    ui().BitBtn1->click();
    const QStringList lines = FigureCaptionOf(*form);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[4], train);
    EXPECT_TRUE(FigureTitleOf(*form).endsWith(QStringLiteral(" – Blitzfolge")));
    // The interval as the field shows it, on its grid of tenths.
    StepTo(ui().TScroll, 25);
    ui().BitBtn1->click();
    EXPECT_EQ(FigureCaptionOf(*form).value(4),
              QStringLiteral("Blitzfolge: Einstein sendet im Abstand T = 2,5 s einen Lichtblitz"));
    ui().KS2Btn->click();
    EXPECT_FALSE(FigureCaptionOf(*form).contains(train));
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, FlashTrain, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
