#pragma once
// The presentation window: the diagram of the main window as vector at any
// size, following every new drawing; F11 toggles full screen, Escape leaves it
// (and else closes the window, as Ctrl+W does).
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>

namespace Ui {
class TPraesentation;
}
class TPaintBox;

class TPraesentation : public QWidget {
    Q_OBJECT
  public:
    // Shows the picture of `box`; a child window of `owner` (may be null).
    TPraesentation(TPaintBox* box, QWidget* owner);
    ~TPraesentation() override;

    Ui::TPraesentation* ui() const { return ui_.get(); }

  public slots:
    void toggleFullScreen();
    void leaveFullScreen();
    // Moves (and if need be shrinks) the window so that its frame lies inside
    // the screen's available area.
    void fitOnScreen();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void followDescription();

    std::unique_ptr<Ui::TPraesentation> ui_;
    QPointer<TPaintBox> box_;
    QRect normalGeometry_;  // where it was before full screen
};
