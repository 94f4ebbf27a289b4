/*
 * Gives Qt's accessibility layer an interface for a QAction that stands in a menu or menu bar. The
 * installed factory wraps the action in an object that stores nothing but a guarded pointer and
 * works out name, state, place and shortcut on each call. Much of this depends on owner(), which
 * finds the widget showing the item; without an action or an owner the interface reports itself
 * invalid.
 */
#include "platform/MenuItemAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

#include "logic/text/KeyNames.h"

namespace {

// "&Datei" is "Datei", "A && B" is "A & B".
QString WithoutMnemonic(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            // Stepping over the second ampersand keeps it from starting a new pair: "&&&x" gives
            // "&x", while a lone or trailing ampersand disappears.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    explicit MenuItemAccessible(QAction* action) : action_(action) {}

    QAction* action() const { return action_; }
    // The menu or menu bar showing the item: an open one first (an item can
    // stand in several menus), else the first that holds it.
    QWidget* owner() const {
        if (!action_) return nullptr;
        QWidget* first = nullptr;
        for (QObject* o : action_->associatedObjects()) {
            auto* w = qobject_cast<QWidget*>(o);
            // An action can also be associated with toolbars or plain windows, which are passed
            // over; an object that is no widget gives a null w and is passed over here too.
            if (!qobject_cast<QMenu*>(w) && !qobject_cast<QMenuBar*>(w)) continue;
            if (w->isVisible()) return w;
            if (!first) first = w;
        }
        return first;
    }

    // An action that still exists but has been taken out of its last menu is invalid as well.
    bool isValid() const override { return action_ && owner(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        QWidget* w = owner();
        return w && w->window() ? w->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner());
    }
    QAccessibleInterface* child(int index) const override {
        // A submenu is the item's single child, at index 0; childCount() and indexOfChild() must
        // agree with this.
        if (index == 0 && action_ && action_->menu())
            return QAccessible::queryAccessibleInterface(action_->menu());
        return nullptr;
    }
    int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && action_ && child->object() == action_->menu() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        if (!action_) return {};
        if (t == QAccessible::Name) return WithoutMnemonic(action_->text());
        // Orca says "markiert" for a checked item, and nothing for one that
        // is off, whatever its state says: the description, which it reads
        // right after the item, says so.
        if (t == QAccessible::Description && action_->isCheckable() && !action_->isChecked())
            return QStringLiteral("nicht markiert");
        // Portable text does not depend on the locale, so GermanKeys gets the same key names on
        // every system, such as "Ctrl+R".
        if (t == QAccessible::Accelerator)
            return QString::fromStdString(keys::GermanKeys(
                action_->shortcut().toString(QKeySequence::PortableText).toStdString()));
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QWidget* w = owner();
        if (!w || !action_) return {};
        QRect r;
        if (auto* menu = qobject_cast<QMenu*>(w)) r = menu->actionGeometry(action_);
        if (auto* bar = qobject_cast<QMenuBar*>(w)) r = bar->actionGeometry(action_);
        // actionGeometry is relative to the menu or bar, but accessibility wants screen
        // coordinates. An item without geometry stays a null rectangle instead of being mapped to
        // the owner's corner.
        return r.isNull() ? QRect() : QRect(w->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        QWidget* w = owner();
        if (!action_ || !w) {
            s.invalid = true;
            return s;
        }
        s.focusable = !action_->isSeparator();
        s.disabled = !action_->isEnabled();
        // An item of a closed menu counts as invisible even when the action itself is visible.
        s.invisible = !action_->isVisible() || !w->isVisible();
        // Follows the active action, so the state matches the highlight that the focus events
        // report.
        if (auto* menu = qobject_cast<QMenu*>(w)) s.focused = menu->activeAction() == action_;
        if (auto* bar = qobject_cast<QMenuBar*>(w)) s.focused = bar->activeAction() == action_;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        s.hasPopup = action_->menu() != nullptr;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast moves the pointer to the second base class before it becomes void*; passing
        // plain `this` would hand out the wrong address.
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        if (!action_ || action_->isSeparator()) return {};
        // An item offers one action: showing its submenu if it has one, otherwise being pressed.
        // doAction() tests for the same two names.
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action_ || !action_->isEnabled()) return;
        QWidget* w = owner();
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            // Makes the item current in whichever kind of owner it has, without triggering the
            // action.
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->setActiveAction(action_);
            if (auto* bar = qobject_cast<QMenuBar*>(w)) bar->setActiveAction(action_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override {
        if (!action_) return {};
        const std::string binding = keys::KeyBinding(
            action_->shortcut().toString(QKeySequence::PortableText).toStdString());
        // No shortcut text means an empty list, not a list holding an empty string.
        if (binding.empty()) return {};
        return {QString::fromStdString(binding)};
    }

  private:
    // Assistive technology may hold the interface longer than the action lives; the pointer then
    // turns null, which the methods check for.
    QPointer<QAction> action_;
};

// Qt asks with the class names up the object's inheritance chain, so subclasses of QAction arrive
// here too. Null lets the lookup go on.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("QAction"))
        if (auto* action = qobject_cast<QAction*>(object)) return new MenuItemAccessible(action);
    return nullptr;
}

}  // namespace

void InstallMenuItemAccessible() {
    // The initialiser of a local static runs once, so repeated calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}
