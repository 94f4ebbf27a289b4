#pragma once
// The dialog "Werte eingeben": v or k, T and u typed with a decimal comma or
// point. OK checks each against its bar's range and steps; a value that does
// not fit gets a message and the dialog stays open with what was typed.
#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class TWerteDialog;
}

class TWerteDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TWerteDialog(QWidget* parent);
    ~TWerteDialog() override;

    Ui::TWerteDialog* ui() const { return ui_.get(); }

    // The bars' positions after OK; none where a field was left empty (for v
    // and k: v where it is given, else k).
    struct Positions {
        std::optional<int> v, k, T, u;
    };
    const Positions& Result() const { return result_; }

  public slots:
    void accept() override;

  private:
    std::unique_ptr<Ui::TWerteDialog> ui_;
    Positions result_;
};
