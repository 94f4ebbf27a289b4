#include "platform/ButtonKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

class EnterClicks : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // Enter alone (the keypad's Enter carries the keypad modifier).
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        // The button the key is sent to, not a window it passes on the way;
        // check boxes and radio buttons keep Enter for their dialog.
        if (!qobject_cast<QPushButton*>(watched) && !qobject_cast<QToolButton*>(watched))
            return false;
        auto* button = static_cast<QAbstractButton*>(watched);
        if (!button->isEnabled()) return false;
        // A held key does not click again and again.
        if (!key->isAutoRepeat()) button->click();
        return true;
    }
};

}  // namespace

void ClickOnEnterEverywhere(QApplication* app) {
    static QPointer<QApplication> watched;
    if (!app || watched == app) return;
    watched = app;
    app->installEventFilter(new EnterClicks(app));
}
