#pragma once
// A tool window of the main window for the commands of "Ansicht": non-modal,
// placed beside the main window without taking the keyboard from it, closed by
// its title bar's button or Escape.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class TToolBox : public QWidget {
    Q_OBJECT
  public:
    // A tool window of `mainWindow`, hidden until shown.
    explicit TToolBox(QWidget* mainWindow);

    // Shows the window beside the main window, inside the screen's available
    // area, without taking the keyboard from the main window.
    void ShowBeside();

  signals:
    // The user closed the window (title bar button or Escape).
    void Closed();

  protected:
    // For the derived window's constructor, after its layout is set up.
    void ApplyLayout();
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool placed_ = false;
};

// Where a window whose frame is `size` goes beside the frame `main`, `gap`
// pixels apart: right of it or left of it (top edges level), below it or above
// it (left edges level), whichever first lies inside `available`; else right of
// it, moved as little as needed to lie inside.
QPoint PlaceBeside(const QRect& main, const QSize& size, const QRect& available, int gap);
// `topLeft` moved as little as needed for the window to lie inside `available`.
QPoint KeptInside(QPoint topLeft, const QSize& size, const QRect& available);
