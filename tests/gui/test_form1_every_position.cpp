// Every position of the speed bars against every interval: the construction's
// fields, warnings and light paths against a model written here from the
// formulas, independent of the window's own code.
#include <cmath>

#include "Form1Fixture.h"
#include "logic/numeric/Extended.h"
#include "logic/text/DecimalText.h"
#include "logic/text/FixedWidthText.h"

namespace {

using LD = Extended;

// Writes a number as field text and reads it back, so the model works with the same rounding as
// the window. The square root of 3, for example, becomes 1.7321.
float Field(float v) { return ReadNumberFieldText(NumberFieldText(v)); }

// What one construction must leave behind: the texts of the four result fields, the index of the
// warning in kWarnings and the number of red lines.
struct Expected {
    QString tZ, xR, tR, TR;
    int warning;     // 0 none, 1 first check, 2 second check
    int lightPaths;  // red lines drawn
};

// The construction from the texts the fields show.
Expected Model(float Tshown, float vshown, float kshown) {
    const float T = Field(Tshown), v = Field(vshown), k = Field(kshown);
    // The flash x = t - T meets Zweistein at x = v * t, which gives x = T / (1/v - 1). The
    // division is defined for every speed the bars set, all above 0 and below 1. Each result is
    // narrowed to float before the next step uses it, which matters for cases that land right on
    // the limit.
    const float xR = static_cast<float>(LD(T) / (LD(1) / LD(v) - LD(1)));
    const float tR = static_cast<float>(LD(T) + LD(xR));
    const float tZ = static_cast<float>(LD(T) * LD(k));
    const float TR = static_cast<float>(LD(k) * LD(k) * LD(T));
    auto text = [](float f) { return QString::fromLatin1(NumberFieldText(f)); };
    const QString zero = text(0.0f);
    // The order matters: a reflection at or beyond 20 blanks the other three results, while a late
    // echo keeps them all and loses just its own line.
    if (tR >= 20.0f) return {text(tZ), zero, zero, zero, 1, 0};
    if (TR >= 20.0f) return {text(tZ), text(xR), text(tR), text(TR), 2, 1};
    return {text(tZ), text(xR), text(tR), text(TR), 0, 2};
}

const QString kWarnings[] = {
    QString(),
    "Lichtblitz wird von Zweistein nicht\ninnerhalb des Diagramms empfangen!",
    "Reflektierter Lichtblitz wird von Einstein nicht\ninnerhalb des Diagramms empfangen!",
};

class EveryPosition : public Form1Test {
  protected:
    // Draws once for the current fields and compares everything with the model. The answerer keeps
    // its boxes for the whole run, so a warning counts only if the list has grown since the last
    // call. Erasing first keeps red lines of the previous position out of the count.
    void Construct(const char* what) {
        ui().MinKS->Erase();
        form->zeichneBlitze();
        const std::size_t seen = answerer.boxes().size();
        const QString warning = seen > answered ? answerer.boxes().back().text : QString();
        answered = seen;
        // The model is fed from the fields rather than the loop counters. At the very first
        // position neither bar moves, so T still reads 2.0000 although t is 10.
        const Expected e =
            Model(ui().TEDit->Number(), ui().vEDit->Number(), ui().lumiquotEdit->Number());
        int red = 0;
        for (const CanvasOp& op : ui().MinKS->Canvas().ops())
            if (const auto* l = std::get_if<CanvasLine>(&op); l && l->color == clRed) ++red;
        const bool ok = ui().t_Zweistein->text() == e.tZ && ui().xEinsteinEdit->text() == e.xR &&
                        ui().tEinsteinEdit->text() == e.tR && ui().T_R_Edit->text() == e.TR &&
                        red == e.lightPaths && warning == kWarnings[e.warning];
        // Reports details for the first five mismatches only. The counter goes on, and the tests
        // check it at the end.
        if (!ok && ++failures <= 5)
            ADD_FAILURE() << what << " v=" << ui().vEDit->text().toStdString()
                          << " k=" << ui().lumiquotEdit->text().toStdString()
                          << " T=" << ui().TEDit->text().toStdString() << ": got "
                          << ui().t_Zweistein->text().toStdString()
                          << ui().xEinsteinEdit->text().toStdString()
                          << ui().tEinsteinEdit->text().toStdString()
                          << ui().T_R_Edit->text().toStdString() << " red=" << red
                          << " warning=" << warning.toStdString();
    }
    ModalAnswerer answerer{0};
    std::size_t answered = 0;
    int failures = 0;
};

// 99 speeds times 91 intervals make 9009 constructions in one window.
TEST_P(EveryPosition, SpeedBarWithEveryInterval) {
    for (int v = 1; v <= 99; ++v) {
        ui().vScroll->setValue(v);
        for (int t = 10; t <= 100; ++t) {
            ui().TScroll->setValue(t);
            Construct("vScroll");
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST_P(EveryPosition, DopplerBarWithEveryInterval) {
    for (int k = 101; k <= 500; ++k) {
        ui().kScroll->setValue(k);
        // Every seventh k runs through all 91 intervals, the rest through 11 of them (10, 19, ...
        // 100), which keeps both ends and shortens the run.
        for (int t = 10; t <= 100; t += (k % 7 == 0 ? 1 : 9)) {
            ui().TScroll->setValue(t);
            Construct("kScroll");
        }
    }
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, EveryPosition, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
