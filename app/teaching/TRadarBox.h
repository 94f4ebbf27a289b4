#pragma once
// The tool window "Radarkoordinaten": three read-only lines with the radar times
// of the event under the pointer. Non-modal, beside the main window.
#include <memory>

#include "app/teaching/TToolBox.h"

namespace Ui {
class TRadarBox;
}
class QLineEdit;

class TRadarBox : public TToolBox {
    Q_OBJECT
  public:
    // A tool window of `mainWindow`, hidden until shown.
    explicit TRadarBox(QWidget* mainWindow);
    ~TRadarBox() override;

    QLineEdit* EinsteinEdit() const;
    QLineEdit* ZweisteinEdit() const;
    QLineEdit* ProduktEdit() const;

  private:
    std::unique_ptr<Ui::TRadarBox> ui_;
};
