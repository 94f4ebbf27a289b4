#pragma once
// Keyboard use of the diagram control: it takes the focus by a click and by Tab
// (after the window's last stop), shows a focus frame outside its plot,
// and arrow keys move a crosshair that stands for the pointer.
//
// Arrows move the crosshair by one pixel, with Shift by ten; Home puts it on the
// origin. Each step emits the control's MouseMoved for that pixel, exactly as a
// pointer movement there would, so whatever follows the pointer follows the
// keys. Crosshair and frame are overlays: never part of the picture.
#include <QObject>
#include <QPoint>
#include <QRect>

class TKoordinatensystem;
class QPainter;
class QKeyEvent;

class TKsKeyboardCursor : public QObject {
    Q_OBJECT
  public:
    explicit TKsKeyboardCursor(TKoordinatensystem* ks);
    ~TKsKeyboardCursor() override;

    // The crosshair's pixel in the control's client coordinates.
    QPoint Position() const { return pos_; }
    // The pixel of the world origin, where Home puts the crosshair.
    QPoint Origin() const;
    // The plot rectangle (grid area), which the focus frame stays outside of.
    QRect PlotRect() const;

  signals:
    // After a key has moved the crosshair (and MouseMoved has been handled).
    void Stepped(QPoint pixel);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool KeyPressed(const QKeyEvent* event);
    void StepTo(QPoint pixel, Qt::KeyboardModifiers modifiers);
    void Paint(QPainter& p) const;

    TKoordinatensystem* ks_;
    QPoint pos_;
    bool placed_ = false;  // pos_ has been set by a key or a click
    int overlay_ = 0;
};
