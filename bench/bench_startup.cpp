// Start-up to the first painted window: the main window and the hidden About
// box built from their layouts, the main window shown until its first frame is
// painted, both destroyed; beside the same in plain Qt: a QMainWindow and a
// hidden QDialog holding the same kinds and number of widgets with the same
// geometry, fonts, palettes, texts, menus and pictures (read from their file),
// the diagram a plain widget
// with a retained 476 x 476 image (bench/PlainWindow.h). Warm: fonts, styles
// and the application object exist already.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <memory>

#include "BenchSupport.h"
#include "PlainWindow.h"
#include "app/TForm1.h"
#include "app/TInfoBox.h"

namespace {

// The picture the stored layouts name: the main window's icon and the About
// box's program icon.
const QString kPictureFile = QStringLiteral(":/lumiquot.xpm");

void StartLumiquot() {
    auto* form = new TForm1;
    auto* box = new TInfoBox;
    form->setInfoBox(box);
    bench::ShowUntilPainted(form);
    delete form;
    delete box;
}

struct PlainCopies {
    bench::PlainWindow form;
    bench::PlainWindow box;
    int formWidgets = 0, boxWidgets = 0;
};

// The two windows read once, as they stand after construction.
const PlainCopies& Copies() {
    static const PlainCopies copies = [] {
        PlainCopies c;
        TForm1 form;
        TInfoBox box;
        c.form = bench::Describe(&form, kPictureFile, true);
        c.box = bench::Describe(&box, kPictureFile, false);
        c.formWidgets = int(form.findChildren<QWidget*>().size()) + 1;
        c.boxWidgets = int(box.findChildren<QWidget*>().size()) + 1;
        return c;
    }();
    return copies;
}

int plainFormWidgets = 0, plainBoxWidgets = 0;

void StartPlainWindows() {
    const PlainCopies& c = Copies();
    std::unique_ptr<QWidget> form = bench::Build(c.form);
    std::unique_ptr<QWidget> box = bench::Build(c.box);
    bench::ShowUntilPainted(form.get());
    plainFormWidgets = int(form->findChildren<QWidget*>().size()) + 1;
    plainBoxWidgets = int(box->findChildren<QWidget*>().size()) + 1;
}

void BM_Startup_vs_PlainWindows(benchmark::State& state) {
    Copies();
    bench::RunBeside(state, StartLumiquot, StartPlainWindows);
    // The same number of widgets on both sides (Qt's own inner widgets
    // included), counted in the shown windows.
    state.counters["ours_widgets"] = Copies().formWidgets + Copies().boxWidgets;
    state.counters["bare_widgets"] = plainFormWidgets + plainBoxWidgets;
}
BENCHMARK(BM_Startup_vs_PlainWindows)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
