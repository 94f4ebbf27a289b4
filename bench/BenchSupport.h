#pragma once
// Helpers shared by the window benchmarks: pointer positions over the diagram,
// waiting for a window's first paint, and timing our work beside a bare-Qt
// baseline in one loop.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <chrono>
#include <cstdint>

namespace bench {

// The diagram control's size in the main window.
inline constexpr int kDiagramSize = 476;

// The i-th pointer position of a walk over every pixel of the 476 x 476
// diagram (stride coprime to its pixel count, so consecutive positions are far
// apart and every pixel comes up once per 476 * 476 steps).
struct Pointer {
    int x;
    int y;
};
inline Pointer PointerAt(std::uint64_t i) {
    constexpr std::uint64_t kPixels = std::uint64_t(kDiagramSize) * kDiagramSize;
    const std::uint64_t p = (i * 7919u) % kPixels;
    return {int(p % kDiagramSize), int(p / kDiagramSize)};
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    std::int64_t count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

// Counts the paint events of every widget inside one window.
class WindowPaintCounter : public QObject {
  public:
    explicit WindowPaintCounter(QWidget* window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    std::int64_t count = 0;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window() == window_)
            ++count;
        return false;
    }

  private:
    QWidget* window_;
};

// The offscreen platform warns at every window shown that it cannot pass size
// hints on; drop that one line, pass every other message on.
inline void QuietSizeHintWarning() {
    static QtMessageHandler previous = nullptr;
    static const bool installed = [] {
        previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& msg) {
                if (msg.contains(QLatin1String("does not support propagateSizeHints"))) return;
                if (previous) previous(type, context, msg);
            });
        return true;
    }();
    (void)installed;
}

// Shows `w` and processes events until its first frame is painted: the paint
// events come from one pass over the window, so once the events that brought
// the first of them have been handled, the whole frame has been drawn.
inline void ShowUntilPainted(QWidget* w) {
    QuietSizeHintWarning();
    WindowPaintCounter seen(w);
    w->show();
    while (seen.count == 0) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Runs `ours` and `bare` once per iteration, alternating which goes first so
// that neither always finds the caches warmed by the other, and times each
// alone. The benchmark's time is that of `ours` (manual time; register with
// UseManualTime()); the counters give the baseline and the ratio.
template <class Ours, class Bare>
void RunBeside(benchmark::State& state, Ours&& ours, Bare&& bare) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> sumOurs{0}, sumBare{0};
    std::uint64_t i = 0;
    for (auto _ : state) {
        const bool oursFirst = (i++ & 1u) == 0;
        const auto t0 = Clock::now();
        if (oursFirst)
            ours();
        else
            bare();
        const auto t1 = Clock::now();
        if (oursFirst)
            bare();
        else
            ours();
        const auto t2 = Clock::now();
        const std::chrono::duration<double> a = t1 - t0, b = t2 - t1;
        const auto& o = oursFirst ? a : b;
        sumOurs += o;
        sumBare += oursFirst ? b : a;
        state.SetIterationTime(o.count());
    }
    const double n = double(state.iterations());
    state.counters["ours_us"] = sumOurs.count() / n * 1e6;
    state.counters["bare_us"] = sumBare.count() / n * 1e6;
    state.counters["ratio"] = sumOurs.count() / sumBare.count();
}

}  // namespace bench
