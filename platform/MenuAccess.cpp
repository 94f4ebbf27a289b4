/*
 * Turns the item a QMenu highlights into an accessibility focus event. An event filter on the
 * application sees a menu's Show event, connects its hovered signal once, and queues a report of
 * the item it opened with. ExecWithFirstItem queues its highlight in the same way, so that it
 * takes effect inside exec's event loop.
 */
#include "platform/MenuAccess.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "platform/MenuItemAccessible.h"

namespace {

// Tells assistive technology that `action` of `menu` has the focus.
void ReportFocus(QMenu* menu, QAction* action) {
    if (!menu || !action || !menu->isVisible() || !QAccessible::isActive()) return;
    // The child index is the position in actions(), so separators and hidden items count too.
    const int index = int(menu->actions().indexOf(action));
    if (index < 0) return;
    QAccessibleEvent event(menu, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

class MenuWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                // The property marks a menu that is already connected; without it, each reopening
                // would add a connection and repeat the reports.
                if (!menu->property("lumiquotFocusReported").toBool()) {
                    menu->setProperty("lumiquotFocusReported", true);
                    connect(menu, &QMenu::hovered, menu,
                            [menu](QAction* a) { ReportFocus(menu, a); });
                }
                // Once it is on the screen: the item it opened with.
                QPointer<QMenu> guard(menu);
                QTimer::singleShot(0, menu, [guard] {
                    if (!guard || !guard->activeAction()) return;
                    ReportFocus(guard, guard->activeAction());
                });
            }
        }
        // The event is only observed: returning true would keep it from the menu.
        return false;
    }
};

}  // namespace

void ReportMenuFocus(QApplication* app) {
    // Becomes null when the application is destroyed, so that a later one can be watched.
    static QPointer<QApplication> watched;
    if (!app || watched == app) return;
    watched = app;
    InstallMenuItemAccessible();
    app->installEventFilter(new MenuWatcher(app));
}

QAction* ExecWithFirstItem(QMenu* menu, const QPoint& globalPos) {
    if (!menu) return nullptr;
    QAction* first = nullptr;
    for (QAction* a : menu->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
            first = a;
            break;
        }
    // Highlighted once the menu runs (exec would clear it before).
    if (first) {
        QPointer<QMenu> guard(menu);
        QTimer::singleShot(0, menu, [guard, first] {
            if (guard && guard->isVisible()) guard->setActiveAction(first);
        });
    }
    return menu->exec(globalPos);
}
