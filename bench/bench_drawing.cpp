// Drawing: "Zeichne" and "S'-Koordinatensystem" on the shown main window at
// device pixel ratios 1, 1.5 and 2, each beside the same work done with plain
// Qt; and one grid (ZeichneKS) on a 476 x 476 diagram control alone.
//
// The work of a click: erase the diagram and repaint its panel at once, draw
// the grid with its labels and the lines, write the result fields ("Zeichne"
// only), repaint the diagram. The plain-Qt side does each step the cheapest
// way plain Qt offers (see BarePanel).
//
// Device pixel ratios 1.5 and 2 are real ones: the offscreen platform is given
// a second and a third screen and Qt scale factors of 2 and 1.5 for them
// (QT_SCREEN_SCALE_FACTORS), so the windows opened there paint into a backing
// store of that many times the size through a painter scaled as much. (A dpr set in the offscreen
// platform's own screen configuration would not do that: its backing store stays at one pixel per
// widget pixel, and the widgets paint unscaled into it.)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "BareDrawing.h"
#include "BenchSupport.h"
#include "app/TForm1.h"
#include "components/Ks/TKoordinatensystem.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "ui_Form1.h"

namespace {

// Before main creates the application: an offscreen platform with three screens
// side by side, and Qt's scale factors 2 and 1.5 for the second and third. Only when the
// offscreen platform is used without a configuration of its own.
class TwoOffscreenScreens {
  public:
    TwoOffscreenScreens() {
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (platform && *platform && std::string(platform) != "offscreen") return;
        path_ = std::filesystem::temp_directory_path() /
                ("lumiquot-bench-screens-" + std::to_string(::getpid()) + ".json");
        std::ofstream(path_)
            << R"({"screens":[)"
               R"({"name":"dpr1","x":0,"y":0,"width":800,"height":800,"logicalDpi":96,"dpr":1},)"
               R"({"name":"dpr2","x":800,"y":0,"width":1600,"height":1200,"logicalDpi":96,"dpr":1},)"
               R"({"name":"dpr15","x":2400,"y":0,"width":1500,"height":1200,"logicalDpi":96,"dpr":1}]})";
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path_.string()).c_str(), 1);
        ::setenv("QT_SCREEN_SCALE_FACTORS", "1;2;1.5", 0);
    }
    ~TwoOffscreenScreens() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove(path_, ec);
    }

  private:
    std::filesystem::path path_;
};
const TwoOffscreenScreens g_screens;

// The screen whose device pixel ratio is `dpr`, or null.
QScreen* ScreenAt(qreal dpr) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->devicePixelRatio() == dpr) return s;
    return nullptr;
}

// Opens `w` on `screen`, shown and painted.
void OpenOn(QWidget* w, QScreen* screen) {
    w->setScreen(screen);
    w->move(screen->geometry().topLeft() + QPoint(40, 40));
    bench::ShowUntilPainted(w);
}

// The main window on the screen of device pixel ratio `dpr` with v = 0.5,
// T = 2 and the sheet `sheet` in front (the one with the button), or null (the
// benchmark skipped) when it cannot be opened there.
std::unique_ptr<TForm1> FormAt(benchmark::State& state, qreal dpr, QWidget* (*sheet)(Ui::TForm1&)) {
    QScreen* screen = ScreenAt(dpr);
    if (!screen) {
        state.SkipWithError("no screen with this device pixel ratio");
        return nullptr;
    }
    auto form = std::make_unique<TForm1>();
    form->ui()->PageControl1->setCurrentWidget(sheet(*form->ui()));
    OpenOn(form.get(), screen);
    if (form->devicePixelRatioF() != dpr) {
        state.SkipWithError("the window did not get the device pixel ratio");
        return nullptr;
    }
    form->ui()->vScroll->setValue(50);
    form->ui()->TScroll->setValue(20);
    QCoreApplication::sendPostedEvents();
    return form;
}

// `click` on the main window beside the same work in plain Qt. `fields` are
// the result fields the click writes.
void RunDrawing(benchmark::State& state, qreal dpr, void (TForm1::*click)(),
                QWidget* (*sheet)(Ui::TForm1&),
                std::vector<const QLineEdit*> (*fields)(const Ui::TForm1&)) {
    auto form = FormAt(state, dpr, sheet);
    if (!form) return;
    TKoordinatensystem* ks = form->ui()->MinKS;
    (form.get()->*click)();
    const std::vector<CanvasOp> ops = ks->Canvas().ops();

    bench::BarePanel bare(*form, ops, dpr, fields(*form->ui()));
    OpenOn(bare.window(), form->screen());

    bench::PaintCounter diagramPaints(ks);
    bench::WindowPaintCounter oursPaints(form.get()), barePaints(bare.window());
    bench::RunBeside(
        state,
        [&] {
            (form.get()->*click)();
            ks->repaint();
        },
        [&] { bare.Click(); });
    const double n = double(state.iterations());
    state.counters["diagram_paints"] = double(diagramPaints.count) / n;
    state.counters["ours_paints"] = double(oursPaints.count) / n;
    state.counters["bare_paints"] = double(barePaints.count) / n;
    state.counters["lines"] = bare.lines();
    state.counters["texts"] = bare.texts();
    state.counters["fields"] = bare.fields();
    state.counters["dpr"] = form->devicePixelRatioF();
}

QWidget* LumiquotSheet(Ui::TForm1& ui) { return ui.TabSheet1; }
QWidget* FrameSheet(Ui::TForm1& ui) { return ui.TabSheet2; }
std::vector<const QLineEdit*> ResultFields(const Ui::TForm1& ui) {
    return {ui.xEinsteinEdit, ui.tEinsteinEdit, ui.T_R_Edit, ui.t_Zweistein};
}
std::vector<const QLineEdit*> NoFields(const Ui::TForm1&) { return {}; }

// Each drawing at each ratio, named "<drawing>/dpr:<ratio>".
const bool g_drawingRows = [] {
    struct Row {
        const char* name;
        void (TForm1::*click)();
        QWidget* (*sheet)(Ui::TForm1&);
        std::vector<const QLineEdit*> (*fields)(const Ui::TForm1&);
    };
    const Row rows[] = {
        {"BM_Zeichne_vs_BareImage", &TForm1::BitBtn1Click, LumiquotSheet, ResultFields},
        {"BM_SKoordinatensystem_vs_BareImage", &TForm1::KS2BtnClick, FrameSheet, NoFields},
    };
    const std::pair<double, const char*> ratios[] = {{1.0, "1"}, {1.5, "1.5"}, {2.0, "2"}};
    for (const Row& row : rows)
        for (const auto& [dpr, label] : ratios)
            benchmark::RegisterBenchmark((std::string(row.name) + "/dpr:" + label).c_str(),
                                         [row, dpr = dpr](benchmark::State& state) {
                                             RunDrawing(state, dpr, row.click, row.sheet,
                                                        row.fields);
                                         })
                ->UseManualTime()
                ->MinTime(0.3)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true);
    return true;
}();

// One grid on a 476 x 476 diagram control alone (shown, no repaint): the
// calls recorded and drawn into the picture (which the canvas does when the
// picture is asked for). The picture is erased every 64 grids so that the list
// of drawing calls stays short; the erase is counted in.
void BM_ZeichneKS_476(benchmark::State& state) {
    QWidget host;
    host.resize(bench::kDiagramSize + 40, bench::kDiagramSize + 40);
    auto* ks = new TKoordinatensystem(&host);
    ks->setGeometry(2, 2, bench::kDiagramSize, bench::kDiagramSize);
    ks->setSkalenart(ganz);
    ks->setKSFarbe(clGray);
    ks->setX1(0.00001f);
    ks->setX2(20.0f);
    ks->setY1(0.00001f);
    ks->setY2(20.0f);
    bench::ShowUntilPainted(&host);
    std::uint64_t i = 0;
    for (auto _ : state) {
        if ((i++ & 63u) == 0) ks->Erase();
        ks->ZeichneKS();
        benchmark::DoNotOptimize(ks->Canvas().image().constBits());
    }
}
BENCHMARK(BM_ZeichneKS_476)->MinTime(0.3);

}  // namespace
