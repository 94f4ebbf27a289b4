/*
 * Keeps an exception thrown while one event is delivered from leaving the event loop: it becomes
 * an error box and the result false.
 */
#include "app/EscapedExceptions.h"

#include <QString>
#include <exception>

#include "platform/MessageDlg.h"

bool DeliverReportingExceptions(const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK, 0);
    } catch (...) {
        MessageDlg(QStringLiteral("Unbekannter Fehler"), mtError, mbOK, 0);
    }
    return false;
}
