/*
 * Closes the modal widget that is active when a posted call runs, and keeps its class, title and
 * text. Arm() has to come before the blocking action; TakeCount() and Last() are read after it
 * returns.
 */
#include "tests/soak/ModalCloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

void ModalCloser::Arm() {
    // The lambda uses this object, so the closer has to outlive the posted call.
    QTimer::singleShot(0, qApp, [this] { AnswerActive(); });
}

std::uint32_t ModalCloser::TakeCount() {
    const std::uint32_t n = sinceTake_;
    sinceTake_ = 0;
    return n;
}

void ModalCloser::AnswerActive() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    last_.className = QString::fromLatin1(w->metaObject()->className());
    last_.title = w->windowTitle();
    last_.text.clear();
    ++sinceTake_;
    ++total_;
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        last_.text = box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QLatin1String("OK")) {
                b->click();
                return;
            }
        box->done(0);  // no "OK": recorded, closed anyway so that the run goes on
        // The mark makes a later comparison of the title fail.
        last_.title += QStringLiteral(" [no OK button]");
        return;
    }
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->accept();
        return;
    }
    w->close();
}
