#pragma once
// Access to the main window without mouse or eyes: what assistive technology
// reads (scroll bar values, the diagram's description, results after a drawing
// button), the diagram's keyboard crosshair, Enter on buttons, F1 and F10.
#include <QObject>
#include <QString>

#include "app/TForm1.h"

class TAnnouncer;
class TKsKeyboardCursor;

class TForm1Access : public QObject {
    Q_OBJECT
  public:
    TForm1Access(TForm1* form, bool timeUp);

    TKsKeyboardCursor* KeyboardCursor() const { return cursor_; }
    // The description of what the diagram shows now.
    QString Description() const;
    // After a drawing: the diagram's and the pressed button's descriptions,
    // and with `announce` the results read out.
    void Drawn(TForm1::Drawing drawing, bool announce);
    // A step of "Schrittweise zeichnen" read out, headed by `title`; with
    // `describe` it is also the diagram's description.
    void AnnounceStep(const QString& title, const QString& text, bool describe);
    // Has `text` read out by screen readers, headed by `title`; nothing shows.
    void Announce(const QString& title, const QString& text);

  private:
    void DrawingDone(TForm1::Drawing drawing);
    QWidget* ButtonOf(TForm1::Drawing drawing) const;
    static void Describe(QWidget* w, const QString& text);
    const class TRadarBox* RadarBox() const;

    TForm1* form_;
    bool timeUp_;
    TKsKeyboardCursor* cursor_ = nullptr;
    TAnnouncer* announcer_ = nullptr;
};
