#pragma once
// The menu "Hilfe" for the keyboard: Alt+H opens it as Alt+D and Alt+A open
// theirs (its title stays "Hilfe", so the key is not underlined), the entry
// "Erläuterung" shows its key F1, and "Lizenz …" shows the licences.
#include <QObject>

class TForm1;

class THelpMenu : public QObject {
    Q_OBJECT
  public:
    // Wires the menu of `form`; owned by `form`.
    explicit THelpMenu(TForm1* form);

  public slots:
    // Shows the box "Lizenz" modally.
    void showLicence();

  private:
    TForm1* form_;
};
