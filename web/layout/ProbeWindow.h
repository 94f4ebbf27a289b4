#pragma once
// The desktop window a probe of the page's tests looks at: built offscreen as
// the program builds it (lumiquot2's when `horizontal`) and shown; the
// warnings it would show in a box go to a sink instead. The sink goes with it.
#include <QApplication>
#include <QJsonArray>
#include <QString>

#include "app/TForm1.h"
#include "app/horizontal/TForm1Horizontal.h"
#include "platform/MessageDlg.h"
#include "ui_Form1.h"

class ProbeWindow {
  public:
    explicit ProbeWindow(bool horizontal) : form(horizontal ? new TForm1Horizontal : new TForm1) {
        form->show();
        QApplication::processEvents();
        ui = form->ui();
        SetMessageSink([this](const QString& msg, TMsgDlgType) {
            warnings.append(msg);
            return mrOk;
        });
    }
    ~ProbeWindow() {
        SetMessageSink({});
        delete form;
    }
    ProbeWindow(const ProbeWindow&) = delete;
    ProbeWindow& operator=(const ProbeWindow&) = delete;

    TForm1* const form;
    Ui::TForm1* ui = nullptr;
    // The warnings' texts, in the order they came.
    QJsonArray warnings;
};
