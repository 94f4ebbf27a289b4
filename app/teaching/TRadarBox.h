#pragma once
// The tool window "Radarkoordinaten": three read-only lines with the radar times
// of the event under the pointer. Non-modal, beside the main window.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <memory>

namespace Ui {
class TRadarBox;
}
class QLineEdit;

class TRadarBox : public QWidget {
    Q_OBJECT
  public:
    // A tool window of `mainWindow`, hidden until shown.
    explicit TRadarBox(QWidget* mainWindow);
    ~TRadarBox() override;

    QLineEdit* EinsteinEdit() const;
    QLineEdit* ZweisteinEdit() const;
    QLineEdit* ProduktEdit() const;

    // Shows the window beside the main window, inside the screen's available
    // area, without taking the keyboard from the main window.
    void ShowBeside();

  signals:
    // The user closed the window (title bar button or Escape).
    void Closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::unique_ptr<Ui::TRadarBox> ui_;
    bool placed_ = false;
};

// Where a window whose frame is `size` goes beside the frame `main`, `gap`
// pixels apart: right of it or left of it (top edges level), below it or above
// it (left edges level), whichever first lies inside `available`; else right of
// it, moved as little as needed to lie inside.
QPoint PlaceBeside(const QRect& main, const QSize& size, const QRect& available, int gap);
// `topLeft` moved as little as needed for the window to lie inside `available`.
QPoint KeptInside(QPoint topLeft, const QSize& size, const QRect& available);
