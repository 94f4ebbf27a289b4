/*
 * Two application-wide shortcuts walk a ring of windows that is gathered anew at each key press,
 * so no window has to register or sign off. The handler looks up the active window's neighbour in
 * that ring, then raises and activates it.
 */
#include "platform/ToolWindowCycle.h"

#include <QApplication>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

QList<QWidget*> WindowsInF6Order(QWidget* mainWindow) {
    QList<QWidget*> out;
    if (!mainWindow) return out;
    out << mainWindow;
    for (QWidget* w : mainWindow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isWindow() || !w->isVisible() || w->isModal()) continue;
        const Qt::WindowType type = w->windowType();
        // Dialogs, popups and tool tips stay out, even when shown and not modal.
        if (type == Qt::Tool || type == Qt::Window) out << w;
    }
    return out;
}

QWidget* NextWindowForF6(QWidget* mainWindow, QWidget* current, bool back) {
    const QList<QWidget*> windows = WindowsInF6Order(mainWindow);
    if (windows.isEmpty()) return nullptr;
    const qsizetype n = windows.size();
    const qsizetype at = windows.indexOf(current ? current->window() : nullptr);
    // No current window, or one outside the ring, leads to the main window.
    if (at < 0) return windows.first();
    // Adding n - 1 steps back without a negative index: of three windows, back from 0 gives (0 +
    // 2) % 3 = 2.
    return windows[(at + (back ? n - 1 : 1)) % n];
}

void CycleWindowsWithF6(QWidget* mainWindow) {
    if (!mainWindow) return;
    QPointer<QWidget> main(mainWindow);
    for (const bool back : {false, true}) {
        auto* key =
            new QShortcut(QKeySequence(back ? Qt::SHIFT | Qt::Key_F6 : Qt::Key_F6), mainWindow);
        // Also while one of its own windows has the keyboard.
        key->setContext(Qt::ApplicationShortcut);
        QObject::connect(key, &QShortcut::activated, mainWindow, [main, back] {
            if (!main || QApplication::activeModalWidget()) return;
            QWidget* next = NextWindowForF6(main, QApplication::activeWindow(), back);
            if (!next || next == QApplication::activeWindow()) return;
            next->raise();
            next->activateWindow();
        });
    }
}
