#pragma once
// Access to the main window without mouse or eyes: what assistive technology
// reads (scroll bar values, the diagram's description, results after a drawing
// button, the steps of "Schrittweise zeichnen", the tool windows opening), the
// diagram's keyboard crosshair, Enter on buttons, F1 and F10.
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
    // The long description of what the diagram shows now, as spoken (the
    // diagram's text, read out once after each drawing).
    QString Description() const;
    // What the diagram shows, in a few words: its accessible description,
    // which a screen reader says each time the focus comes to it.
    QString State() const;
    // After a drawing: the diagram's and the pressed button's descriptions,
    // and with `announce` the results read out.
    void Drawn(TForm1::Drawing drawing, bool announce);
    // Has `text` read out by screen readers, headed by `title`; nothing shows.
    void Announce(const QString& title, const QString& text);

  private:
    void DrawingDone(TForm1::Drawing drawing);
    void StepShown(int step, bool announce);
    void Restarted(const QString& text);
    QWidget* ButtonOf(TForm1::Drawing drawing) const;
    static void Describe(QWidget* w, const QString& text);
    const class TRadarBox* RadarBox() const;

    TForm1* form_;
    bool timeUp_;
    TKsKeyboardCursor* cursor_ = nullptr;
    TAnnouncer* announcer_ = nullptr;
};
