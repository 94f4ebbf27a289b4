#include "app/teaching/TToolBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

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
            move(PlaceBeside(main->frameGeometry(), frame, available, 8));
        } else {
            move(KeptInside(pos(), frame, available));
        }
    }
    placed_ = true;
    show();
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
