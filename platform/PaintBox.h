#pragma once
// A control that offers a TCanvas to draw on and shows what was drawn.
//
// The canvas keeps its picture: whatever covers the control and goes away, the
// drawing comes back. It is erased only by Erase() (a host refreshing the panel
// around it, see Refresh()). What is drawn before the control is first shown
// (while its window is still being loaded) is dropped at the first show, so a
// window always opens with an empty diagram.
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/Canvas.h"

// Shift keys and mouse buttons held during a mouse event.
enum TShiftStateFlag : unsigned {
    ssShift = 0x1,
    ssAlt = 0x2,
    ssCtrl = 0x4,
    ssLeft = 0x8,
    ssRight = 0x10,
    ssMiddle = 0x20,
};
using TShiftState = unsigned;

class TPaintBox : public QWidget {
    Q_OBJECT
  public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // The canvas, with the control's font as text font and the background colour
    // as brush colour, set anew at every call.
    TCanvas& Canvas();
    const TCanvas& Canvas() const;
    int Width() const { return width(); }
    int Height() const { return height(); }

    // Erases the picture to the background colour (the colour the parent shows).
    void Erase();

    // Something painted over the picture at every repaint and never into it (a
    // crosshair, light paths under the pointer): exports and the kept drawing do
    // not see it. Overlays paint in the order added, in widget coordinates, with
    // the painter as the widget's paint event has it. addOverlay returns a key
    // for removeOverlay; call update() when what an overlay shows changes.
    using Overlay = std::function<void(QPainter&)>;
    int addOverlay(Overlay overlay);
    void removeOverlay(int key);

  signals:
    // Every movement of the pointer over the control, with or without a pressed
    // button (mouse tracking is on), in client coordinates: the pixel the pointer
    // is in (a fractional position is rounded down, not to nearest).
    void MouseMoved(TShiftState Shift, int X, int Y);
    // After every change of the picture (a drawing call, an erase, a resize).
    void PictureChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    TColor backgroundColor() const;
    void paintPicture(QPainter& p);
    void paintOverlays(QPainter& p);
    // A hidden control gets its resize event only when it is shown; the picture
    // follows the control's size whenever the canvas is used.
    void syncSize() const;

    mutable TCanvas canvas_;  // resized by syncSize() also through const access
    bool shownOnce_ = false;
    // The picture rendered at a device pixel ratio other than 1, kept until the
    // canvas changes.
    QImage cache_;
    std::uint64_t cacheGeneration_ = 0;
    qreal cacheDpr_ = 0;
    std::vector<std::pair<int, Overlay>> overlays_;
    int nextOverlayKey_ = 1;
};

// Repaints `panel` at once, before returning, and erases the picture of every
// TPaintBox inside it: the panel shows its bare background afterwards.
void Refresh(QWidget* panel);
