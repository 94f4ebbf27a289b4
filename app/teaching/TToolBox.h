#pragma once
// A tool window of the main window for the commands of "Ansicht": non-modal,
// placed beside the main window without taking the keyboard from it, closed by
// its title bar's button or Escape.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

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
    // In global coordinates: what of `main` a tool window keeps clear of, and
    // what it covers only where it must: the diagram and the other tool
    // windows of the main window that are shown.
    static std::vector<QRect> KeepClearOf(const QWidget* main);
    std::vector<QRect> OtherToolWindows() const;

    bool placed_ = false;
};

// Where a window whose frame is `size` goes beside the frame `main`, `gap`
// pixels apart: right of it or left of it (top edges level), below it or above
// it (left edges level), whichever first lies inside `available`; else right of
// it, moved as little as needed to lie inside.
QPoint PlaceBeside(const QRect& main, const QSize& size, const QRect& available, int gap);
// Where it goes when it must not cover `keepClear` (the main window's bars,
// their fields and the menu's titles) nor, if it can help it, the windows
// `others`: beside the main
// window as PlaceBeside has it where that lies wholly inside `available` and
// clear of the others; else, of the places beside it kept inside and the
// area's four corners, one that keeps clear of `keepClear` and covers least
// of the main window and the others; else as PlaceBeside has it.
QPoint PlaceClearOf(const QRect& main, const QSize& size, const QRect& available, int gap,
                    const std::vector<QRect>& keepClear, const std::vector<QRect>& others);
// `topLeft` moved as little as needed for the window to lie inside `available`.
QPoint KeptInside(QPoint topLeft, const QSize& size, const QRect& available);
