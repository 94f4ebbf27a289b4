// Drawing: "Zeichne" and "S'-Koordinatensystem" on the shown main window (panel
// erase, grid, lines and the repaint of the diagram) at device pixel ratio 1
// and 2, each beside a plain QImage drawn with QPainter and one widget repaint;
// and one grid (ZeichneKS) on a 476 x 476 diagram control alone.
//
// Device pixel ratio 2 is the real one of a high-density screen: the offscreen
// platform is given a second screen with dpr 2 (the first one is the platform's
// default screen), and the windows of the dpr-2 cases are opened on it. The
// diagram then paints through its dpr-2 path (the recorded calls rendered again
// at device resolution) into a backing store of twice the size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "BenchSupport.h"
#include "app/TForm1.h"
#include "components/Ks/TKoordinatensystem.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "ui_Form1.h"

namespace {

// Before main creates the application: an offscreen platform with the default
// screen (800 x 800 at dpr 1) and, to its right, a screen at dpr 2. Only when
// the offscreen platform is used without a configuration of its own.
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
               R"({"name":"dpr2","x":800,"y":0,"width":1600,"height":1200,"logicalDpi":96,"dpr":2}]})";
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path_.string()).c_str(), 1);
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
QScreen* ScreenAt(int dpr) {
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

// The main window on the screen of device pixel ratio `dpr` with v = 0.5 and
// T = 2, or null (the benchmark skipped) when it cannot be opened there.
std::unique_ptr<TForm1> FormAt(benchmark::State& state, int dpr) {
    QScreen* screen = ScreenAt(dpr);
    if (!screen) {
        state.SkipWithError("no screen with this device pixel ratio");
        return nullptr;
    }
    auto form = std::make_unique<TForm1>();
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

// The bare baseline: a 476 x 476 widget that shows a QImage, drawn with
// QPainter from the same lines and texts as the diagram's (dotted grid lines,
// solid graph lines, the scale labels), in a window on the same screen.
class BareDiagram : public QWidget {
  public:
    BareDiagram(QWidget* parent, std::vector<CanvasOp> ops, int dpr)
        : QWidget(parent), ops_(std::move(ops)) {
        setGeometry(0, 0, bench::kDiagramSize, bench::kDiagramSize);
        setAttribute(Qt::WA_OpaquePaintEvent);
        image_ = QImage(bench::kDiagramSize * dpr, bench::kDiagramSize * dpr, QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
    }
    int lines() const { return count<CanvasLine>(); }
    int texts() const { return count<CanvasText>(); }

    // Erase, draw everything, repaint.
    void DrawAndRepaint() {
        image_.fill(Qt::white);
        {
            QPainter p(&image_);
            for (const CanvasOp& op : ops_) {
                if (const auto* l = std::get_if<CanvasLine>(&op)) {
                    p.setPen(QPen(ColorToQColor(l->color), 0,
                                  l->style == psSolid ? Qt::SolidLine : Qt::DotLine));
                    p.drawLine(l->from, l->to);
                } else {
                    const auto& t = std::get<CanvasText>(op);
                    p.setFont(t.font);
                    p.setPen(ColorToQColor(t.color));
                    p.drawText(t.pos + QPoint(0, QFontMetrics(t.font).ascent()), t.text);
                }
            }
        }
        repaint();
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(QPoint(0, 0), image_); }

  private:
    template <class T>
    int count() const {
        int n = 0;
        for (const CanvasOp& op : ops_) n += std::holds_alternative<T>(op) ? 1 : 0;
        return n;
    }
    std::vector<CanvasOp> ops_;
    QImage image_;
};

// `click` on the main window beside the bare drawing of what it drew.
void RunDrawing(benchmark::State& state, void (TForm1::*click)()) {
    const int dpr = int(state.range(0));
    auto form = FormAt(state, dpr);
    if (!form) return;
    TKoordinatensystem* ks = form->ui()->MinKS;
    (form.get()->*click)();
    const std::vector<CanvasOp> ops = ks->Canvas().ops();

    QWidget host;
    host.resize(bench::kDiagramSize + 40, bench::kDiagramSize + 40);
    auto* bare = new BareDiagram(&host, ops, dpr);
    OpenOn(&host, form->screen());

    bench::PaintCounter diagramPaints(ks);
    bench::RunBeside(
        state,
        [&] {
            (form.get()->*click)();
            ks->repaint();
        },
        [&] { bare->DrawAndRepaint(); });
    state.counters["diagram_paints"] = double(diagramPaints.count) / double(state.iterations());
    state.counters["lines"] = bare->lines();
    state.counters["texts"] = bare->texts();
    state.counters["dpr"] = form->devicePixelRatioF();
}

void BM_Zeichne_vs_BareImage(benchmark::State& state) { RunDrawing(state, &TForm1::BitBtn1Click); }
BENCHMARK(BM_Zeichne_vs_BareImage)
    ->ArgName("dpr")
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->MinTime(0.3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_SKoordinatensystem_vs_BareImage(benchmark::State& state) {
    RunDrawing(state, &TForm1::KS2BtnClick);
}
BENCHMARK(BM_SKoordinatensystem_vs_BareImage)
    ->ArgName("dpr")
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->MinTime(0.3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// One grid on a 476 x 476 diagram control alone (shown, no repaint). The
// picture is erased every 64 grids so that the list of drawing calls stays
// short; the erase is counted in.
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
    }
}
BENCHMARK(BM_ZeichneKS_476)->MinTime(0.3);

}  // namespace
