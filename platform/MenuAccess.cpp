#include "platform/MenuAccess.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "platform/Announcer.h"

namespace {

// Tells assistive technology that `action` of `menu` has the focus.
void ReportFocus(QMenu* menu, QAction* action) {
    if (!menu || !action || !menu->isVisible() || !QAccessible::isActive()) return;
    const int index = int(menu->actions().indexOf(action));
    if (index < 0) return;
    QAccessibleEvent event(menu, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

// Orca names the state of a checked menu item only ("markiert"); for one
// that is off it says nothing, since Qt does not tell it that the item can be
// checked. That is said here, by a notification in the window the menu
// belongs to (a menu shows its items to assistive technology, no other child).
void SayWhenOff(QMenu* menu, QAction* action) {
    if (!action->isCheckable() || action->isChecked()) return;
    QWidget* host = menu->parentWidget() ? menu->parentWidget()->window() : nullptr;
    if (!host) return;
    auto* say =
        host->findChild<TAnnouncer*>(QStringLiteral("MenuZustand"), Qt::FindDirectChildrenOnly);
    if (!say) {
        say = new TAnnouncer(host);
        say->setObjectName(QStringLiteral("MenuZustand"));
    }
    say->Announce(QStringLiteral("Zustand"), QStringLiteral("nicht markiert"));
}

class MenuWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                if (!menu->property("lumiquotFocusReported").toBool()) {
                    menu->setProperty("lumiquotFocusReported", true);
                    connect(menu, &QMenu::hovered, menu, [menu](QAction* a) {
                        ReportFocus(menu, a);
                        SayWhenOff(menu, a);
                    });
                }
                // Once it is on the screen: the item it opened with.
                QPointer<QMenu> guard(menu);
                QTimer::singleShot(0, menu, [guard] {
                    if (!guard || !guard->activeAction()) return;
                    ReportFocus(guard, guard->activeAction());
                    SayWhenOff(guard, guard->activeAction());
                });
            }
        }
        return false;
    }
};

}  // namespace

void ReportMenuFocus(QApplication* app) {
    static QPointer<QApplication> watched;
    if (!app || watched == app) return;
    watched = app;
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
