#include "app/teaching/TToolBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <optional>

#include "platform/StoredLayout.h"

TToolBox::TToolBox(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::CustomizeWindowHint) {}

void TToolBox::ApplyLayout() {
    ApplyStoredLayout(this);
    // The keyboard stays with the main window when the box appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void TToolBox::ShowBeside() {
    // Placed beside the main window the first time; after that where the
    // user left it, brought back inside the screen if that changed.
    QWidget* main = parentWidget();
    const QScreen* screen = main && main->screen() ? main->screen() : this->screen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        // The frame of a window not yet shown is not known: take the main
        // window's decoration as its measure.
        QSize frame = size();
        if (main) {
            const QRect mf = main->frameGeometry(), mg = main->geometry();
            frame += QSize(mf.width() - mg.width(), mf.height() - mg.height());
        }
        if (!placed_ && main) {
            move(PlaceClearOf(main->frameGeometry(), frame, available, 8, KeepClearOf(main),
                              OtherToolWindows()));
        } else {
            move(KeptInside(pos(), frame, available));
        }
    }
    placed_ = true;
    show();
}

std::vector<QRect> TToolBox::KeepClearOf(const QWidget* main) {
    // The main window's bars and their fields, where the lesson's values are
    // set, and the titles of its menu.
    QRect bars;
    for (const char* name : {"vScroll", "kScroll", "TScroll", "vEDit", "lumiquotEdit", "TEDit"})
        if (const QWidget* w = main->findChild<QWidget*>(QString::fromLatin1(name)))
            bars |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    std::vector<QRect> clear{bars};
    if (const QMenuBar* menu = main->findChild<QMenuBar*>()) {
        QRect titles;
        for (QAction* a : menu->actions()) titles |= menu->actionGeometry(a);
        if (!titles.isEmpty())
            clear.emplace_back(menu->mapToGlobal(titles.topLeft()), titles.size());
    }
    return clear;
}

std::vector<QRect> TToolBox::OtherToolWindows() const {
    std::vector<QRect> others;
    const QWidget* main = parentWidget();
    if (!main) return others;
    // The diagram counts as one: the lesson is drawn there.
    if (const QWidget* d = main->findChild<QWidget*>(QStringLiteral("Panel1")))
        others.emplace_back(d->mapToGlobal(QPoint(0, 0)), d->size());
    for (const TToolBox* box : main->findChildren<TToolBox*>(Qt::FindDirectChildrenOnly))
        if (box != this && box->isVisible()) others.push_back(box->frameGeometry());
    return others;
}

void TToolBox::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit Closed();
}

void TToolBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QPoint PlaceBeside(const QRect& main, const QSize& size, const QRect& available, int gap) {
    // Right of it, left of it, below it, above it: the first place that lies
    // wholly inside the available area; else the right one, kept inside.
    const QPoint right(main.right() + 1 + gap, main.top());
    const QPoint candidates[] = {
        right,
        {main.left() - gap - size.width(), main.top()},
        {main.left(), main.bottom() + 1 + gap},
        {main.left(), main.top() - gap - size.height()},
    };
    for (const QPoint& c : candidates)
        if (available.contains(QRect(c, size))) return c;
    return KeptInside(right, size, available);
}

QPoint KeptInside(QPoint topLeft, const QSize& size, const QRect& available) {
    // The top-left corner wins where the window is larger than the area.
    const int x =
        std::max(std::min(topLeft.x(), available.right() + 1 - size.width()), available.left());
    const int y =
        std::max(std::min(topLeft.y(), available.bottom() + 1 - size.height()), available.top());
    return {x, y};
}

QPoint PlaceClearOf(const QRect& main, const QSize& size, const QRect& available, int gap,
                    const std::vector<QRect>& keepClear, const std::vector<QRect>& others) {
    auto covered = [&](const QRect& r) {
        long long area = 0;
        for (const QRect& o : others) {
            const QRect i = r & o;
            area += static_cast<long long>(i.width()) * i.height();
        }
        return area;
    };
    const QPoint beside[] = {
        {main.right() + 1 + gap, main.top()},
        {main.left() - gap - size.width(), main.top()},
        {main.left(), main.bottom() + 1 + gap},
        {main.left(), main.top() - gap - size.height()},
    };
    for (const QPoint& c : beside) {
        const QRect r(c, size);
        if (available.contains(r) && covered(r) == 0) return c;
    }
    std::vector<QPoint> inside;
    for (const QPoint& c : beside) inside.push_back(KeptInside(c, size, available));
    const int right = available.right() + 1 - size.width();
    const int bottom = available.bottom() + 1 - size.height();
    for (const QPoint& c :
         {QPoint(right, available.top()), QPoint(available.left(), available.top()),
          QPoint(right, bottom), QPoint(available.left(), bottom)})
        inside.push_back(KeptInside(c, size, available));
    std::optional<QPoint> best;
    long long least = 0;
    for (const QPoint& c : inside) {
        const QRect r(c, size);
        if (std::any_of(keepClear.begin(), keepClear.end(),
                        [&](const QRect& k) { return r.intersects(k); }))
            continue;
        const QRect m = r & main;
        const long long cost = static_cast<long long>(m.width()) * m.height() + covered(r);
        if (!best || cost < least) {
            best = c;
            least = cost;
        }
    }
    return best ? *best : PlaceBeside(main, size, available, gap);
}
