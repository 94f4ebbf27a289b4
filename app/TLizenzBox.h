#pragma once
// "Hilfe > Lizenz …": the program's licence (GPL-3.0, without warranty), that
// of the Qt libraries (LGPL-3.0) and where the sources of both are, as the
// GPL asks an interactive program to show. Closes with "Schließen", Escape and
// the close box.
#include <QDialog>
#include <memory>

namespace Ui {
class TLizenzBox;
}

class TLizenzBox : public QDialog {
    Q_OBJECT
  public:
    explicit TLizenzBox(QWidget* parent = nullptr);
    ~TLizenzBox() override;

    Ui::TLizenzBox* ui() const { return ui_.get(); }

    // The notice the box shows, for the program `program` (name and version).
    static QString Notice(const QString& program);

  private:
    std::unique_ptr<Ui::TLizenzBox> ui_;
};
