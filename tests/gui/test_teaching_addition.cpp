// "Geschwindigkeitsaddition": Dreistein's speed bar and field, the result
// fields against an independent computation for a table of (v, u, T) in both
// builds, the world lines (Dreistein's dashed) and the relayed flash against
// the model, cut at the diagram's edge, the warning naming who receives the
// flash beyond it, and the fields following the values at once.
#include "Form1Fixture.h"
#include "LessonModel.h"
#include "app/figures/FigureCaption.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TeachingViews.h"
#include "ui_AdditionBox.h"

namespace {

struct Row {
    const char* what;
    int vPos;  // vScroll position, or 0 to set k instead
    int kPos;  // kScroll position when vPos is 0
    int uPos;  // u = uPos / 100
    int TPos;  // T = TPos / 10
    // The fields as worked out by hand (nullptr: the model alone).
    const char* w;
    const char* k2;
    const char* k3;
    const char* reception;
    const char* warning;  // who receives the flash beyond t = 20, or none
};

constexpr const char* kZweistein = "Der Empfang bei Zweistein";
constexpr const char* kDreistein = "Der Empfang bei Dreistein";

// clang-format off
const Row kRows[] = {
    // The lesson's example: 0.6 (+) 0.6 = 15/17, k3 = 2 * 2, received at
    // 8 on Dreistein's clock, at t = 17 in S.
    {"v 0.6, u 0.6, T 2", 60, 0, 60, 20, "  0.8824", "  2.0000", "  4.0000", "  8.0000", nullptr},
    {"v 0.6, u 0.6, T 2.3: at t = 19.55, the last inside", 60, 0, 60, 23, nullptr, nullptr, nullptr, "  9.2000", nullptr},
    {"v 0.6, u 0.6, T 2.4: at t = 20.4, cut at the edge", 60, 0, 60, 24, "  0.8824", nullptr, "  4.0000", "  9.6000", kDreistein},
    {"v 0.2, u 0.3, T 3", 20, 0, 30, 30, "  0.4717", "  1.3628", nullptr, nullptr, nullptr},
    // k3 from the fields as they show them: 1.7321 * 1.7321 = 3.00017,
    // shown 3.0002, and 3.0002 * 2 = 6.0004.
    {"v 0.5, u 0.5, T 2", 50, 0, 50, 20, "  0.8000", "  1.7321", "  3.0002", "  6.0004", nullptr},
    // The ends of the ranges.
    {"v 0.01, u 0.01, T 1", 1, 0, 1, 10, "  0.0200", "  1.0101", "  1.0203", "  1.0203", nullptr},
    {"v 0.01, u 0.99, T 1: far outside", 1, 0, 99, 10, "  0.9902", " 14.1067", nullptr, nullptr, kDreistein},
    {"v 0.99, u 0.99, T 1: Zweistein receives outside", 99, 0, 99, 10, "  0.9999", nullptr, nullptr, nullptr, kZweistein},
    {"v 0.5, u 0.5, T 10: Zweistein receives at exactly 20, inside", 50, 0, 50, 100, "  0.8000", nullptr, nullptr, nullptr, kDreistein},
    {"k 5, u 0.01, T 1", 0, 500, 1, 10, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"k 1.01, u 0.5, T 10", 0, 101, 50, 100, nullptr, nullptr, nullptr, nullptr, kDreistein},
};
// clang-format on

class Addition : public Form1Test {
  protected:
    AdditionView& View() { return *form->Teaching()->Addition(); }
    Ui::TAdditionBox& Box() { return *View().Box()->ui(); }
    void Set(const Row& r) {
        if (r.vPos != 0)
            StepTo(ui().vScroll, r.vPos);
        else
            StepTo(ui().kScroll, r.kPos);
        StepTo(ui().TScroll, r.TPos);
        StepTo(Box().uScroll, r.uPos);
    }
    static TColor ColorOf(lesson_model::Pen p) {
        switch (p) {
            case lesson_model::Pen::Einstein:
                return clLime;
            case lesson_model::Pen::Zweistein:
                return clBlue;
            case lesson_model::Pen::Dreistein:
                return AdditionView::kDreisteinColor;
            case lesson_model::Pen::Light:
                return clRed;
            case lesson_model::Pen::Flash:
                break;
        }
        return clBlack;
    }
};

TEST_P(Addition, FieldsLinesAndWarningAgainstTheModel) {
    ui().Addition1->setChecked(true);
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.what);
        Set(r);
        ModalAnswerer answerer;
        Box().DreisteinBtn->click();
        const float v = ui().vEDit->Number(), k = ui().lumiquotEdit->Number();
        const float T = ui().TEDit->Number(), u = Box().uEdit->Number();
        EXPECT_EQ(u, float(r.uPos) / 100.0f);
        const lesson_model::Addition want = lesson_model::AdditionOf(v, k, T, u);

        const QString w = Box().wEdit->text(), k2 = Box().k2Edit->text();
        const QString k3 = Box().k3Edit->text();
        const QString reception = Box().DreisteinEmpfaengtEdit->text();
        EXPECT_EQ(w.toStdString(), lesson_model::FieldText(want.w));
        EXPECT_EQ(k2.toStdString(), lesson_model::FieldText(want.k2));
        EXPECT_EQ(k3.toStdString(), lesson_model::FieldText(want.k3));
        EXPECT_EQ(reception.toStdString(), lesson_model::FieldText(want.reception));
        for (const auto& [got, hand] : {std::pair{w, r.w}, std::pair{k2, r.k2}, std::pair{k3, r.k3},
                                        std::pair{reception, r.reception}})
            if (hand) {
                EXPECT_EQ(got, hand);
            }

        ASSERT_EQ(want.received, r.warning == nullptr);
        ASSERT_EQ(want.relayed, r.warning != kZweistein);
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
        const int edge = horizontal() ? Event(0, 20).x() : Event(0, 20).y();
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            const lesson_model::Drawn& d = want.lines[i];
            EXPECT_EQ(got[i].from, Event(d.line.from.place, d.line.from.time));
            EXPECT_EQ(got[i].to, Event(d.line.to.place, d.line.to.time));
            EXPECT_EQ(got[i].color, ColorOf(d.pen));
            if (!d.tick) {
                EXPECT_LE(std::max(d.line.from.time, d.line.to.time), 20.0f);
                // A line cut at the edge ends on the edge's pixel.
                const int end = horizontal() ? got[i].to.x() : got[i].to.y();
                if (d.line.to.time == 20.0f) {
                    EXPECT_EQ(end, edge);
                }
            }
        }
        EXPECT_EQ(form->LastDrawing(), TForm1::Drawing::Addition);
    }
}

// The fields follow v, k, T and u at once; the drawing waits for the button.
TEST_P(Addition, FieldsFollowTheValuesAtOnce) {
    StepTo(ui().vScroll, 60);
    StepTo(ui().TScroll, 20);
    ui().Addition1->setChecked(true);
    StepTo(Box().uScroll, 60);
    EXPECT_EQ(Box().DreisteinEmpfaengtEdit->text(), "  8.0000");
    Box().DreisteinBtn->click();
    const std::vector<CanvasLine> drawn = GraphLines();
    StepTo(ui().TScroll, 30);
    EXPECT_EQ(Box().DreisteinEmpfaengtEdit->text(), " 12.0000");
    StepTo(Box().uScroll, 50);
    EXPECT_EQ(Box().k2Edit->text(), "  1.7321");
    EXPECT_EQ(Box().k3Edit->text(), "  3.4642");
    EXPECT_EQ(Box().wEdit->text(), "  0.8462");
    StepTo(ui().kScroll, 300);
    EXPECT_EQ(Box().k3Edit->text(), "  5.1963");
    EXPECT_EQ(GraphLines(), drawn);
}

TEST_P(Addition, SpeedBarWritesItsFieldAsVIsWritten) {
    ui().Addition1->trigger();
    const struct {
        int position;
        const char* text;
    } rows[] = {
        {1, "  0.0100"}, {2, "  0.0200"}, {60, "  0.6000"}, {99, "  0.9900"}, {33, "  0.3300"}};
    EXPECT_EQ(Box().uScroll->minimum(), 1);
    EXPECT_EQ(Box().uScroll->maximum(), 99);
    EXPECT_EQ(Box().uEdit->text(), "  0.0100");  // at start, as vEDit
    for (const auto& r : rows) {
        StepTo(Box().uScroll, r.position);
        EXPECT_EQ(Box().uEdit->text(), r.text) << r.position;
        // The same text as vEDit shows at that position.
        StepTo(ui().vScroll, r.position);
        EXPECT_EQ(Box().uEdit->text(), ui().vEDit->text());
    }
    EXPECT_TRUE(Box().uEdit->isReadOnly());
}

TEST_P(Addition, CommandShowsTheToolWindowAndClosingUnchecksIt) {
    EXPECT_EQ(View().Box(), nullptr);
    ui().Addition1->trigger();
    ASSERT_NE(View().Box(), nullptr);
    TAdditionBox* box = View().Box();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->objectName(), "AdditionBox");
    EXPECT_EQ(box->windowTitle(), "Geschwindigkeitsaddition");
    EXPECT_EQ(box->windowType(), Qt::Tool);
    EXPECT_EQ(Box().DreisteinBtn->text(), "Dreistein zeichnen");
    for (TSingEdit* f : {Box().wEdit, Box().k2Edit, Box().k3Edit, Box().DreisteinEmpfaengtEdit})
        EXPECT_TRUE(f->isReadOnly()) << f->objectName().toStdString();
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(ui().Addition1->isChecked());
    EXPECT_FALSE(box->isVisible());
    // Both tool windows at once, each with its own command.
    ui().Addition1->trigger();
    ui().Zwillinge1->trigger();
    box->close();
    EXPECT_FALSE(ui().Addition1->isChecked());
    EXPECT_TRUE(ui().Zwillinge1->isChecked());
}

TEST_P(Addition, CaptionGivesDreisteinsResults) {
    StepTo(ui().vScroll, 60);
    StepTo(ui().TScroll, 20);
    ui().Addition1->setChecked(true);
    StepTo(Box().uScroll, 60);
    Box().DreisteinBtn->click();
    const QStringList lines = FigureCaptionOf(*form);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1],
              "u = 0.6000   w = 0.8824   k\u2083 = 4.0000   Dreistein empfängt (nach seiner "
              "Uhr): 8.0000 s");
    ui().BitBtn1->click();
    EXPECT_FALSE(FigureCaptionOf(*form).join('\n').contains("Dreistein"));
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, Addition, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
