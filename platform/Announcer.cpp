/*
 * Registers an accessibility factory that presents the widget as a notification; each announcement
 * hides it, sets the texts, then shows it.
 */
#include "platform/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TAnnouncer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
    // The static's initializer runs once, however many announcers are made.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Ansage"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Hidden explicitly, it does not appear when its parent is shown.
    hide();
}

void TAnnouncer::Announce(const QString& title, const QString& text) {
    // Appearing is what a screen reader reads a notification on.
    hide();
    setAccessibleName(title);
    setAccessibleDescription(text);
    show();
}
