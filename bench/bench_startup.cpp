// Start-up to the first painted window: the main window and the hidden About
// box built from their layouts, the main window shown until its first frame is
// painted, both destroyed; beside an empty QMainWindow with one menu of two
// actions. Warm: fonts, styles and the application object exist already.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "BenchSupport.h"
#include "app/TForm1.h"
#include "app/TInfoBox.h"

namespace {

void StartLumiquot() {
    auto* form = new TForm1;
    auto* box = new TInfoBox;
    form->setInfoBox(box);
    bench::ShowUntilPainted(form);
    delete form;
    delete box;
}

void StartEmptyMainWindow() {
    auto* w = new QMainWindow;
    QMenu* menu = w->menuBar()->addMenu(QStringLiteral("Hilfe"));
    menu->addAction(QStringLiteral("Erläuterung"));
    menu->addAction(QStringLiteral("Info"));
    bench::ShowUntilPainted(w);
    delete w;
}

void BM_Startup_vs_EmptyMainWindow(benchmark::State& state) {
    bench::RunBeside(state, StartLumiquot, StartEmptyMainWindow);
}
BENCHMARK(BM_Startup_vs_EmptyMainWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
