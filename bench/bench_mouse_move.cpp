// The mouse-move readout, the program's hot path: the handler's own work, the
// whole handler on the shown main window, and the event delivered through Qt
// with the repaint of the two fields, each beside what bare Qt needs for the
// same visible result.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BenchSupport.h"
#include "app/TForm1.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "logic/mapping/KsMapping.h"
#include "logic/physics/KCalculus.h"
#include "logic/text/FixedWidthText.h"
#include "logic/text/ReadoutText.h"
#include "platform/RegionalSettings.h"
#include "ui_Form1.h"

namespace {

using bench::PointerAt;

// The main window, shown, with v = 0.5 in its field.
std::unique_ptr<TForm1> ShownForm() {
    auto form = std::make_unique<TForm1>();
    bench::ShowUntilPainted(form.get());
    form->ui()->vScroll->setValue(50);
    QCoreApplication::sendPostedEvents();
    return form;
}

// The two readout texts, built as the handler builds them.
struct Readouts {
    QString s;
    QString primed;
};
Readouts HandlerWork(const TSingEdit* vField, TKoordinatensystem* ks, int X, int Y) {
    const float v = vField->Number();
    ks->setXint(X);
    ks->setYint(Y);
    const float place = ks->WeltX();
    const float time = ks->WeltY();
    const Utf8Char sep = DecimalSeparatorUtf8();
    char text[kEventReadoutMax + 2 * sizeof sep.bytes];
    Readouts r;
    const char* end = WriteEventReadout(text, time, place, false, sep.view());
    r.s = QString::fromUtf8(text, end - text);
    const kcalc::Primed p = kcalc::Lorentz(v, place, time);
    end = WriteEventReadout(text, p.t, p.x, true, sep.view());
    r.primed = QString::fromUtf8(text, end - text);
    return r;
}

// The handler's own work: everything but the two setText calls.
void BM_MouseMove_OwnWork(benchmark::State& state) {
    auto form = ShownForm();
    const TSingEdit* vField = form->ui()->vEDit;
    TKoordinatensystem* ks = form->ui()->MinKS;
    std::uint64_t i = 0;
    for (auto _ : state) {
        const bench::Pointer p = PointerAt(i++);
        Readouts r = HandlerWork(vField, ks, p.x, p.y);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_MouseMove_OwnWork)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);

// Parts of the handler's own work, to see where its time goes.
void BM_MouseMove_Part_ReadV(benchmark::State& state) {
    auto form = ShownForm();
    const TSingEdit* vField = form->ui()->vEDit;
    for (auto _ : state) benchmark::DoNotOptimize(vField->Number());
}
BENCHMARK(BM_MouseMove_Part_ReadV)->MinTime(0.2);

void BM_MouseMove_Part_DecimalSeparator(benchmark::State& state) {
    for (auto _ : state) {
        const Utf8Char sep = DecimalSeparatorUtf8();
        benchmark::DoNotOptimize(sep);
    }
}
BENCHMARK(BM_MouseMove_Part_DecimalSeparator)->MinTime(0.2);

// Pixel to world and the S' coordinates: the arithmetic of one movement.
KsMapping DiagramMapping() {
    KsMapping m;
    m.x1 = 0.00001f;
    m.x2 = 20.0f;
    m.y1 = 0.00001f;
    m.y2 = 20.0f;
    m.Neuberechnen(bench::kDiagramSize, bench::kDiagramSize);
    return m;
}
struct Event4 {
    float x, t, xp, tp;
};
Event4 EventAt(const KsMapping& m, float v, bench::Pointer p) {
    const float x = m.WeltX(m.NormAusPixelX(p.x));
    const float t = m.WeltY(m.NormAusPixelY(p.y, bench::kDiagramSize));
    const kcalc::Primed pr = kcalc::Lorentz(v, x, t);
    return {x, t, pr.x, pr.t};
}

void BM_MouseMove_Part_FourReadoutTexts(benchmark::State& state) {
    const KsMapping m = DiagramMapping();
    std::uint64_t i = 0;
    for (auto _ : state) {
        const Event4 e = EventAt(m, 0.5f, PointerAt(i++));
        char text[4 * (kReadoutTextMax + 1)];
        char* end = WriteReadoutText(text, e.t, ",");
        end = WriteReadoutText(end, e.x, ",");
        end = WriteReadoutText(end, e.tp, ",");
        end = WriteReadoutText(end, e.xp, ",");
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(end);
    }
}
BENCHMARK(BM_MouseMove_Part_FourReadoutTexts)->MinTime(0.2);

// The same through the std::string form that other callers use.
void BM_PixelToWorld_FourReadoutStrings(benchmark::State& state) {
    const KsMapping m = DiagramMapping();
    std::uint64_t i = 0;
    for (auto _ : state) {
        const Event4 e = EventAt(m, 0.5f, PointerAt(i++));
        benchmark::DoNotOptimize(ReadoutText(e.t, ","));
        benchmark::DoNotOptimize(ReadoutText(e.x, ","));
        benchmark::DoNotOptimize(ReadoutText(e.tp, ","));
        benchmark::DoNotOptimize(ReadoutText(e.xp, ","));
    }
}
BENCHMARK(BM_PixelToWorld_FourReadoutStrings)->MinTime(0.2);

// Pixel to world plus four readout-sized numbers in the fixed-width text of the
// scale labels (width 7, two decimals) and of the number fields.
void BM_PixelToWorld_FourFixedWidthTexts(benchmark::State& state) {
    const KsMapping m = DiagramMapping();
    std::uint64_t i = 0;
    for (auto _ : state) {
        const Event4 e = EventAt(m, 0.5f, PointerAt(i++));
        benchmark::DoNotOptimize(FixedWidthText(e.t, 7, 2));
        benchmark::DoNotOptimize(FixedWidthText(e.x, 7, 2));
        benchmark::DoNotOptimize(FixedWidthText(e.tp, 7, 2));
        benchmark::DoNotOptimize(FixedWidthText(e.xp, 7, 2));
    }
}
BENCHMARK(BM_PixelToWorld_FourFixedWidthTexts)->MinTime(0.2);

void BM_PixelToWorld_FourNumberFieldTexts(benchmark::State& state) {
    const KsMapping m = DiagramMapping();
    std::uint64_t i = 0;
    for (auto _ : state) {
        const Event4 e = EventAt(m, 0.5f, PointerAt(i++));
        benchmark::DoNotOptimize(NumberFieldText(e.t));
        benchmark::DoNotOptimize(NumberFieldText(e.x));
        benchmark::DoNotOptimize(NumberFieldText(e.tp));
        benchmark::DoNotOptimize(NumberFieldText(e.xp));
    }
}
BENCHMARK(BM_PixelToWorld_FourNumberFieldTexts)->MinTime(0.2);

// The bare baseline: a window with two plain QLineEdits of the readouts' size,
// font and colours, and a plain 476 x 476 widget that takes the pointer.
class BareReadout {
  public:
    explicit BareReadout(const Ui::TForm1& ui) : window_(std::make_unique<QWidget>()) {
        window_->resize(ui.EreignisEdit->window()->size());
        pad_ = new QWidget(window_.get());
        pad_->setGeometry(0, 0, bench::kDiagramSize, bench::kDiagramSize);
        pad_->setMouseTracking(true);
        a_ = Copy(ui.EreignisEdit, bench::kDiagramSize + 10, 10);
        b_ = Copy(ui.Ereignis2Edit, bench::kDiagramSize + 10, 50);
        bench::ShowUntilPainted(window_.get());
    }
    QWidget* pad() const { return pad_; }
    QLineEdit* a() const { return a_; }
    QLineEdit* b() const { return b_; }

  private:
    QLineEdit* Copy(const QLineEdit* like, int x, int y) {
        auto* e = new QLineEdit(window_.get());
        e->setGeometry(x, y, like->width(), like->height());
        e->setFont(like->font());
        e->setPalette(like->palette());
        e->setFrame(like->hasFrame());
        e->setAlignment(like->alignment());
        e->setReadOnly(like->isReadOnly());
        return e;
    }
    std::unique_ptr<QWidget> window_;
    QWidget* pad_ = nullptr;
    QLineEdit* a_ = nullptr;
    QLineEdit* b_ = nullptr;
};

// The texts the handler writes for the first kTexts pointer positions, so that
// the baseline sets texts of the same lengths that change at every step.
constexpr std::uint64_t kTexts = 4096;
std::vector<Readouts> ReadoutTexts(const Ui::TForm1& ui) {
    std::vector<Readouts> out;
    out.reserve(kTexts);
    for (std::uint64_t i = 0; i < kTexts; ++i) {
        const bench::Pointer p = PointerAt(i);
        out.push_back(HandlerWork(ui.vEDit, ui.MinKS, p.x, p.y));
    }
    return out;
}

// The whole handler on the shown window beside two bare setText calls.
void BM_MouseMove_Handler_vs_TwoSetText(benchmark::State& state) {
    auto form = ShownForm();
    const Ui::TForm1& ui = *form->ui();
    BareReadout bare(ui);
    const std::vector<Readouts> texts = ReadoutTexts(ui);
    std::uint64_t i = 0, j = 0;
    bench::RunBeside(
        state,
        [&] {
            const bench::Pointer p = PointerAt(i++ % kTexts);
            form->MinKSMouseMove(0, p.x, p.y);
        },
        [&] {
            const Readouts& r = texts[j++ % kTexts];
            bare.a()->setText(r.s);
            bare.b()->setText(r.primed);
        });
    // Posted repaints are left for the next benchmark's event processing.
}
BENCHMARK(BM_MouseMove_Handler_vs_TwoSetText)
    ->UseManualTime()
    ->MinTime(0.3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_Bare_TwoSetText(benchmark::State& state) {
    auto form = ShownForm();
    BareReadout bare(*form->ui());
    const std::vector<Readouts> texts = ReadoutTexts(*form->ui());
    std::uint64_t j = 0;
    for (auto _ : state) {
        const Readouts& r = texts[j++ % kTexts];
        bare.a()->setText(r.s);
        bare.b()->setText(r.primed);
    }
}
BENCHMARK(BM_Bare_TwoSetText)->MinTime(0.2);

// The movement as Qt delivers it: a mouse-move event sent to the diagram,
// then the posted update request that repaints what changed (the two fields).
void SendMove(QWidget* target, bench::Pointer p) {
    const QPointF local(p.x + 0.5, p.y + 0.5);
    QMouseEvent ev(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(target, &ev);
}

void BM_MouseMoveEvent_Repaint_vs_Bare(benchmark::State& state) {
    auto form = ShownForm();
    const Ui::TForm1& ui = *form->ui();
    BareReadout bare(ui);
    const std::vector<Readouts> texts = ReadoutTexts(ui);
    // The bare pad writes the precomputed texts when the pointer moves.
    std::uint64_t j = 0;
    struct Writer : QObject {
        std::function<void()> onMove;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseMove) onMove();
            return false;
        }
    } writer;
    writer.onMove = [&] {
        const Readouts& r = texts[j++ % kTexts];
        bare.a()->setText(r.s);
        bare.b()->setText(r.primed);
    };
    bare.pad()->installEventFilter(&writer);
    bench::PaintCounter oursS(ui.EreignisEdit), oursP(ui.Ereignis2Edit);
    bench::PaintCounter bareS(bare.a()), bareP(bare.b());
    QCoreApplication::sendPostedEvents();
    const auto before = oursS.count + oursP.count, bareBefore = bareS.count + bareP.count;

    std::uint64_t i = 0, k = 0;
    bench::RunBeside(
        state,
        [&] {
            SendMove(ui.MinKS, PointerAt(i++ % kTexts));
            QCoreApplication::sendPostedEvents();
        },
        [&] {
            SendMove(bare.pad(), PointerAt(k++ % kTexts));
            QCoreApplication::sendPostedEvents();
        });
    const double n = double(state.iterations());
    state.counters["field_paints"] = double(oursS.count + oursP.count - before) / n;
    state.counters["bare_paints"] = double(bareS.count + bareP.count - bareBefore) / n;
    bare.pad()->removeEventFilter(&writer);
}
BENCHMARK(BM_MouseMoveEvent_Repaint_vs_Bare)
    ->UseManualTime()
    ->MinTime(0.3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
