#pragma once
// The tool window "Zwillingsparadoxon": the button that draws Zweistein's
// journey and the three read-only fields of its result.
#include <memory>

#include "app/teaching/TToolBox.h"

namespace Ui {
class TZwillingeBox;
}

class TZwillingeBox : public TToolBox {
    Q_OBJECT
  public:
    // A tool window of `mainWindow`, hidden until shown.
    explicit TZwillingeBox(QWidget* mainWindow);
    ~TZwillingeBox() override;

    Ui::TZwillingeBox* ui() const { return ui_.get(); }

  private:
    std::unique_ptr<Ui::TZwillingeBox> ui_;
};
