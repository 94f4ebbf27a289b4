#pragma once
// Acting on a modal dialog once it is up: the action that opens it runs its
// own event loop, so the test reacts from a timer that looks for it.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

// Runs `onModal` on the next visible modal dialog of type D (and object name
// `name`, when given). The watch ends when it has run; a test that expects no
// such dialog ends it itself (delete the returned timer, held in a QPointer).
template <class D>
QTimer* WhenShown(std::function<void(D*)> onModal, QString name = {}) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, onModal, name] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        if (!name.isEmpty() && d->objectName() != name) return;
        timer->stop();
        timer->deleteLater();
        onModal(d);
    });
    timer->start();
    return timer;
}
