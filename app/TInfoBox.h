#pragma once
// The About box: the program icon, name, version and the maker's notice.
//
// It closes with "OK", with Enter (OK is the default button) and with the close
// box of its title bar; it has no cancel button, so Escape does nothing.
#include <QDialog>
#include <memory>

namespace Ui {
class TInfoBox;
}
class QKeyEvent;

class TInfoBox : public QDialog {
    Q_OBJECT
  public:
    explicit TInfoBox(QWidget* parent = nullptr);
    ~TInfoBox() override;

    Ui::TInfoBox* ui() const { return ui_.get(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::unique_ptr<Ui::TInfoBox> ui_;
};
