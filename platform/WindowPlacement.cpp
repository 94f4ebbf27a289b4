#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// One axis: the start and length of a frame inside [areaStart, areaStart + areaLength).
void FitAxis(int& start, int& length, int areaStart, int areaLength, bool resizable) {
    if (resizable && length > areaLength) length = areaLength;
    start = std::min(start, areaStart + areaLength - length);
    start = std::max(start, areaStart);
}

bool Resizable(const QWidget* w) {
    return w->minimumWidth() < w->maximumWidth() || w->minimumHeight() < w->maximumHeight();
}

// Only a screen someone looks at has edges to keep a title bar inside: the
// offscreen and minimal platforms render into memory (their screen's size is a
// default, not a display's) and get their windows as asked.
bool ScreenIsShown() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QRect AvailableArea(const QWidget* w) {
    if (!ScreenIsShown()) return QRect();
    const QScreen* s = w->screen();
    if (!s) return QRect();
    QRect area = s->availableGeometry();
    // At a fractional scale a frame that fits in logical pixels can come out
    // one device pixel larger once rounded: keep one logical pixel spare.
    const qreal dpr = s->devicePixelRatio();
    if (dpr != std::floor(dpr)) area.adjust(0, 0, -1, -1);
    return area;
}

// Puts the frame of `window` at `frame` (top-left and size), its client area
// following: the frame margins as the window system reports them now.
void SetFrame(QWidget* window, const QRect& frame) {
    const QRect outer = window->frameGeometry();
    const QSize margins = outer.size() - window->size();
    if (frame.size() != outer.size()) window->resize(frame.size() - margins);
    if (frame.topLeft() != outer.topLeft()) window->move(frame.topLeft());
}

// Full-screen, maximised and minimised windows are the window manager's to place.
bool PlacedByTheSystem(const QWidget* window) {
    return window->windowState() &
           (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized);
}

void Fit(QWidget* window) {
    if (PlacedByTheSystem(window)) return;
    const QRect area = AvailableArea(window);
    if (area.isEmpty()) return;
    const QRect outer = window->frameGeometry();
    const QRect fitted = FitFrame(outer, area, Resizable(window));
    if (fitted != outer) SetFrame(window, fitted);
}

QWidget* MainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}

// Whether the window lies so near an edge of the available area that a frame
// of a title bar's size could take it past that edge.
bool NearTheEdge(const QWidget* window) {
    constexpr int kTitleBarRoom = 64;
    if (PlacedByTheSystem(window)) return false;
    const QRect area = AvailableArea(window);
    if (area.isEmpty()) return false;
    const QRect g = window->geometry();
    return g.left() - area.left() < kTitleBarRoom || g.top() - area.top() < kTitleBarRoom ||
           area.right() - g.right() < kTitleBarRoom || area.bottom() - g.bottom() < kTitleBarRoom;
}

// One pixel lower (or higher up), and back with the opposite `step`.
void Nudge(QWidget* window, int step) {
    if (Resizable(window))
        window->resize(window->width(), window->height() + step);
    else
        window->move(window->pos() + QPoint(0, step));
}

// Watches a newly shown window until the window manager has framed it (only
// then is the frame's size known) and a little longer, and moves it inside the
// available area. A window manager that never frames it is given ten seconds.
//
// The frame the window system reports can be one it read while the window
// manager was still framing the window, kept until the window is configured
// again. So once the window has appeared it is nudged by a pixel and back (if
// it lies near an edge, where the frame matters): the window manager answers
// that after it has framed the window, and frames read from then on are the
// final ones.
void WatchWhileFramed(QWidget* window) {
    struct Watch {
        QElapsedTimer clock;
        qint64 nudgedAt = -1, framedAt = -1;
        int nudge = 0;  // 1: nudged by a pixel, 2: nudged back
        QRect nudged;   // the window's geometry after the nudge
    };
    auto* timer = new QTimer(window);
    timer->setInterval(50);
    auto watch = std::make_shared<Watch>();
    watch->clock.start();
    QPointer<QWidget> guard(window);
    QObject::connect(timer, &QTimer::timeout, window, [guard, timer, watch] {
        const qint64 now = watch->clock.elapsed();
        if (!guard || !guard->isVisible() || now > 10000) {
            timer->deleteLater();
            return;
        }
        if (watch->nudge < 2) {
            const QWindow* handle = guard->windowHandle();
            if (!handle || !handle->isExposed()) return;
            if (watch->nudge == 0 && !NearTheEdge(guard)) {
                watch->nudge = 1;  // a frame cannot push it off the area
            } else if (watch->nudge == 0) {
                Nudge(guard, -1);
                watch->nudged = guard->geometry();
            } else if (guard->geometry() == watch->nudged) {
                // Back, unless someone has moved or resized it meanwhile.
                Nudge(guard, +1);
            }
            if (++watch->nudge == 2) watch->nudgedAt = now;
            return;
        }
        if (now - watch->nudgedAt < 150) return;
        if (watch->framedAt < 0 && guard->frameGeometry() != guard->geometry())
            watch->framedAt = now;
        Fit(guard);
        if (watch->framedAt >= 0 && now - watch->framedAt > 500) timer->deleteLater();
    });
    timer->start();
}

class Keeper : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip ||
            w->windowType() == Qt::SplashScreen)
            return false;
        if (qobject_cast<QDialog*>(w) && !event->spontaneous()) CentreOnMainScreen(w);
        Fit(w);
        WatchWhileFramed(w);
        return false;
    }

  private:
    static void CentreOnMainScreen(QWidget* dialog) {
        QWidget* main = MainWindow();
        if (!main || main == dialog || !main->screen()) return;
        if (dialog->screen() != main->screen()) dialog->setScreen(main->screen());
        // Its final size first: a message box sizes itself to its text when its
        // layout is asked for, which would otherwise happen after this.
        QEvent layout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(dialog, &layout);
        // Before the window manager has framed the box its frame is not known
        // and a move places the client area: the main window's frame margins
        // stand in for the box's.
        QRect frame = dialog->frameGeometry();
        const bool unframed = frame == dialog->geometry();
        const QRect mainFrame = main->frameGeometry(), mainClient = main->geometry();
        const QMargins margins(
            mainClient.left() - mainFrame.left(), mainClient.top() - mainFrame.top(),
            mainFrame.right() - mainClient.right(), mainFrame.bottom() - mainClient.bottom());
        if (unframed) frame = frame.marginsAdded(margins);
        frame.moveCenter(main->screen()->availableGeometry().center());
        dialog->move(unframed ? frame.topLeft() + QPoint(margins.left(), margins.top())
                              : frame.topLeft());
    }
};

}  // namespace

QRect FitFrame(const QRect& wanted, const QRect& area, bool resizable) {
    int x = wanted.x(), y = wanted.y(), w = wanted.width(), h = wanted.height();
    FitAxis(x, w, area.x(), area.width(), resizable);
    FitAxis(y, h, area.y(), area.height(), resizable);
    return QRect(x, y, w, h);
}

void CentreOnScreen(QWidget* window) {
    const QScreen* s = window->screen();
    if (!s) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    const QRect area = AvailableArea(window);
    SetFrame(window, area.isEmpty() ? frame : FitFrame(frame, area, Resizable(window)));
}

void KeepWindowsOnScreen(QApplication* app) {
    static Keeper* keeper = nullptr;
    if (keeper || !app) return;
    keeper = new Keeper(app);
    app->installEventFilter(keeper);
}
