#pragma once
// The tool window "Geschwindigkeitsaddition": Dreistein's speed u relative to
// Zweistein (scroll bar and field), the button that draws his world line and
// the relayed flash, and the three read-only fields of the result.
#include <memory>

#include "app/teaching/TToolBox.h"

namespace Ui {
class TAdditionBox;
}

class TAdditionBox : public TToolBox {
    Q_OBJECT
  public:
    // A tool window of `mainWindow`, hidden until shown; u at the bar's
    // position.
    explicit TAdditionBox(QWidget* mainWindow);
    ~TAdditionBox() override;

    Ui::TAdditionBox* ui() const { return ui_.get(); }

  private:
    // u = position / 100, written like v.
    void uScrollChange();

    std::unique_ptr<Ui::TAdditionBox> ui_;
};
