// A mouse movement with "Radar-Lichtwege" on, as Qt delivers it with its
// repaints (the light paths over the diagram, the two readouts, the tool
// window's three lines), beside a bare-Qt window pair that draws the same four
// dashed segments and ticks over a retained image and sets the same texts.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "app/TForm1.h"
#include "app/teaching/RadarView.h"
#include "app/teaching/TRadarBox.h"
#include "app/teaching/TeachingViews.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "logic/numeric/Extended.h"
#include "logic/physics/RadarCoordinates.h"
#include "logic/text/RadarText.h"
#include "logic/text/ReadoutText.h"
#include "ui_Form1.h"

namespace {

using bench::PointerAt;

// Both sides of the benchmark and the recording in Frames wrap at this count, so step i means the
// same pointer position in all three.
constexpr std::uint64_t kSteps = 4096;

// What one pointer position shows: five texts, and the paths when the event
// lies in the plot area.
struct Frame {
    QString readout, readout2, einstein, zweistein, product;
    // While this is false, paths, ticks and covered are not filled in and must not be painted.
    bool shown = false;
    std::array<QLine, 4> paths;
    std::array<QLine, 4> ticks;
    // The area the bare pad has to repaint for this frame: the clipped paths, the ticks and a
    // margin of one pixel.
    QRect covered;
};

// The main window after "Zeichne" at v = 0.5, T = 2, with the command on.
std::unique_ptr<TForm1> RadarForm() {
    auto form = std::make_unique<TForm1>();
    bench::ShowUntilPainted(form.get());
    form->ui()->vScroll->setValue(50);
    form->ui()->TScroll->setValue(20);
    form->ui()->BitBtn1->click();
    form->ui()->RadarLichtwege1->setChecked(true);
    QCoreApplication::processEvents();
    return form;
}

// Each frame as the window shows it, read from the window after the move.
std::vector<Frame> Frames(TForm1& form) {
    // Replays every pointer position on the real window before any timing and reads the results
    // back, so the baseline later pays only for setting texts and painting, not for the
    // arithmetic.
    const Ui::TForm1& ui = *form.ui();
    TRadarBox* box = form.Teaching()->Radar()->Box();
    const KsMapping& m = ui.MinKS->Mapping();
    const int H = ui.MinKS->Height();
    auto pixel = [&](teaching::Event e) {
        // Rows count downwards while time runs upwards, hence the subtraction from H. With H =
        // 476, a normalised time of 0 lands on row 476 - (0 + 30) = 446.
        const int row = H - (RoundHalfEven(Extended(m.FHoehe) * m.NormY(e.time)) + 30);
        return QPoint(m.PixelX(m.NormX(e.place)), row);
    };
    // The top left corner is normalised (0, 1) and the bottom right is (1, 0), because the
    // vertical axis is flipped.
    const QRect plot =
        QRect(QPoint(m.PixelX(0.0f), m.PixelY(1.0f, H)), QPoint(m.PixelX(1.0f), m.PixelY(0.0f, H)));
    std::vector<Frame> out(kSteps);
    const float v = ui.vEDit->Number();
    const teaching::Event along = teaching::ZweisteinAt(v, 1.0f);
    const QPoint o = pixel({0, 0});
    // Builds a tick across the pixel direction of dir by turning it a quarter and scaling it to 5
    // pixels each way. For d = (0, -20) the offset is (5, 0), a level line from 5 pixels left of
    // at to 5 right. dir must not fall on the origin's pixel, or len would be 0.
    auto tick = [&](QPoint at, teaching::Event dir) {
        const QPoint d = pixel(dir) - o;
        const double len = std::hypot(double(d.x()), double(d.y()));
        const QPoint off(int(std::lround(-d.y() / len * 5)), int(std::lround(d.x() / len * 5)));
        return QLine(at - off, at + off);
    };
    for (std::uint64_t i = 0; i < kSteps; ++i) {
        const bench::Pointer p = PointerAt(i);
        // Emitting the signal skips Qt's event delivery. The texts, PathsShown and the WeltX and
        // WeltY used below all belong to this position only once the emission is over.
        emit ui.MinKS->MouseMoved(0, p.x, p.y);
        Frame& f = out[i];
        f.readout = ui.EreignisEdit->text();
        f.readout2 = ui.Ereignis2Edit->text();
        f.einstein = box->EinsteinEdit()->text();
        f.zweistein = box->ZweisteinEdit()->text();
        f.product = box->ProduktEdit()->text();
        f.shown = form.Teaching()->Radar()->PathsShown();
        if (!f.shown) continue;
        const teaching::Radar r = teaching::RadarOf(v, ui.MinKS->WeltX(), ui.MinKS->WeltY());
        const QPoint at = pixel(r.event);
        const QPoint es = pixel(r.einsteinSent), eb = pixel(r.einsteinBack);
        const QPoint zs = pixel(r.zweisteinSent), zb = pixel(r.zweisteinBack);
        // BarePad relies on this order: entries 0 and 1 take the first colour, 2 and 3 the second,
        // in paths and ticks alike.
        f.paths = {QLine(es, at), QLine(at, eb), QLine(zs, at), QLine(at, zb)};
        f.ticks = {tick(es, {0, 1}), tick(eb, {0, 1}), tick(zs, along), tick(zb, along)};
        // A line may run leftwards or upwards, so its rectangle is normalised before it is united
        // with the rest.
        for (const QLine& l : f.paths) f.covered |= QRect(l.p1(), l.p2()).normalized();
        // The cut to the plot comes before the ticks are added, since the pad clips the paths but
        // lets ticks reach over the edge.
        f.covered &= plot;
        for (const QLine& l : f.ticks)
            if (plot.contains(l.center())) f.covered |= QRect(l.p1(), l.p2()).normalized();
        f.covered.adjust(-1, -1, 1, 1);
    }
    return out;
}

// The bare baseline: a plain widget that paints a retained image and, over it,
// the four dashed segments and four ticks of the current frame; two plain line
// edits for the readouts beside it; a plain tool window with three more.
class BarePad : public QWidget {
  public:
    BarePad(QWidget* parent, QImage picture, QRect plot)
        : QWidget(parent), picture_(std::move(picture)), plot_(plot) {
        // Tells Qt not to erase the background first; paintEvent therefore starts with the
        // picture, which has to fill the widget.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }
    std::function<void()> onMove;
    // Keeps the pointer for later paints, so the frame must outlive them; null removes the paths.
    // The dirty area joins the old and the new cover, otherwise the previous lines would stay on
    // screen. If both are empty, update schedules nothing.
    void Show(const Frame* f) {
        const QRect dirty = (f ? f->covered : QRect()) | drawn_;
        frame_ = f;
        drawn_ = f ? f->covered : QRect();
        update(dirty);
    }

  protected:
    void mouseMoveEvent(QMouseEvent*) override { onMove(); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Qt limits the painter to the region being updated, so drawing the whole picture restores
        // just the dirty part.
        p.drawImage(QPoint(0, 0), picture_);
        if (!frame_) return;
        p.setClipRect(plot_);
        const QColor colors[2] = {QColor(0, 128, 0), QColor(224, 112, 0)};
        for (int who = 0; who < 2; ++who) {
            QPen dashed(colors[who], 1.0);
            // Dash lengths are in pen widths, here 4 pixels drawn and 3 left out.
            dashed.setDashPattern({4.0, 3.0});
            p.setPen(dashed);
            p.drawLine(frame_->paths[2 * who]);
            p.drawLine(frame_->paths[2 * who + 1]);
        }
        p.setClipping(false);
        for (int i = 0; i < 4; ++i) {
            // The same test as in Frames, so a tick that is painted is also part of covered.
            if (!plot_.contains(frame_->ticks[i].center())) continue;
            p.setPen(QPen(colors[i / 2], 1.0));
            p.drawLine(frame_->ticks[i]);
        }
    }

  private:
    QImage picture_;
    QRect plot_;
    const Frame* frame_ = nullptr;
    QRect drawn_;
};

QLineEdit* CopyEdit(QWidget* parent, const QLineEdit* like, QPoint at) {
    auto* e = new QLineEdit(parent);
    e->setGeometry(QRect(at, like->size()));
    e->setFont(like->font());
    e->setPalette(like->palette());
    e->setReadOnly(like->isReadOnly());
    return e;
}

class Bare {
  public:
    // Keeps a reference to frames, which must outlive this object. The callback set below captures
    // this, so the object must stay where it was built.
    Bare(TForm1& form, const std::vector<Frame>& frames) : frames_(frames) {
        const Ui::TForm1& ui = *form.ui();
        const KsMapping& m = ui.MinKS->Mapping();
        const int H = ui.MinKS->Height();
        const QRect plot(QPoint(m.PixelX(0.0f), m.PixelY(1.0f, H)),
                         QPoint(m.PixelX(1.0f), m.PixelY(0.0f, H)));
        window_ = std::make_unique<QWidget>();
        window_->resize(form.size());
        pad_ = new BarePad(window_.get(), ui.MinKS->Canvas().image(), plot);
        pad_->setGeometry(0, 0, bench::kDiagramSize, bench::kDiagramSize);
        a_ = CopyEdit(window_.get(), ui.EreignisEdit, {bench::kDiagramSize + 10, 10});
        b_ = CopyEdit(window_.get(), ui.Ereignis2Edit, {bench::kDiagramSize + 10, 50});
        const TRadarBox* box = form.Teaching()->Radar()->Box();
        tool_ = std::make_unique<QWidget>(nullptr, Qt::Tool);
        tool_->resize(box->size());
        e_ = CopyEdit(tool_.get(), box->EinsteinEdit(), box->EinsteinEdit()->pos());
        z_ = CopyEdit(tool_.get(), box->ZweisteinEdit(), box->ZweisteinEdit()->pos());
        p_ = CopyEdit(tool_.get(), box->ProduktEdit(), box->ProduktEdit()->pos());
        // j_ and the caller's step counter both start at 0 and rise by one per move, so texts and
        // position match as long as no other moves reach the pad.
        pad_->onMove = [this] {
            const Frame& f = frames_[j_++ % kSteps];
            a_->setText(f.readout);
            b_->setText(f.readout2);
            e_->setText(f.einstein);
            z_->setText(f.zweistein);
            p_->setText(f.product);
            pad_->Show(f.shown ? &f : nullptr);
        };
        bench::ShowUntilPainted(window_.get());
        bench::ShowUntilPainted(tool_.get());
    }
    QWidget* pad() const { return pad_; }

  private:
    const std::vector<Frame>& frames_;
    // These two own the windows; the raw pointers below are children that Qt deletes with them.
    std::unique_ptr<QWidget> window_, tool_;
    BarePad* pad_ = nullptr;
    QLineEdit *a_ = nullptr, *b_ = nullptr, *e_ = nullptr, *z_ = nullptr, *p_ = nullptr;
    std::uint64_t j_ = 0;
};

void SendMove(QWidget* target, bench::Pointer p) {
    const QPointF local(p.x + 0.5, p.y + 0.5);
    QMouseEvent ev(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
    // sendEvent returns after delivery and takes no ownership, so the event can live on the stack.
    QCoreApplication::sendEvent(target, &ev);
}

void BM_RadarMoveEvent_Repaint_vs_Bare(benchmark::State& state) {
    auto form = RadarForm();
    const std::vector<Frame> frames = Frames(*form);
    Bare bare(*form, frames);
    const Ui::TForm1& ui = *form->ui();
    // Works off what building and showing the windows left pending, so that it is not charged to
    // the first steps.
    QCoreApplication::processEvents();
    bench::WindowPaintCounter ours(form.get());
    std::uint64_t i = 0, k = 0, shown = 0;
    bench::RunBeside(
        state,
        [&] {
            const std::uint64_t step = i++ % kSteps;
            SendMove(ui.MinKS, PointerAt(step));
            // The move only posts its repaints; sending the posted events here brings the painting
            // into the measured step.
            QCoreApplication::sendPostedEvents();
            // Adds 1 for a step whose event lies in the plot, so paths_shown becomes the share of
            // such steps.
            shown += frames[step].shown;
        },
        [&] {
            SendMove(bare.pad(), PointerAt(k++ % kSteps));
            QCoreApplication::sendPostedEvents();
        });
    const double n = double(state.iterations());
    state.counters["paths_shown"] = double(shown) / n;
    state.counters["main_paints"] = double(ours.count) / n;
}
BENCHMARK(BM_RadarMoveEvent_Repaint_vs_Bare)
    ->UseManualTime()
    ->MinTime(0.3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
