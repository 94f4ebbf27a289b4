#pragma once
// The commands of "Ansicht" that set the values for a lesson: "Werte eingeben …"
// (a dialog), "Beispiele" (the guide's examples, set and drawn) and
// "Zurücksetzen" (the window as it was at start-up).
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class TForm1;
class TeachingViews;
class TWerteDialog;
class QLineEdit;

class TValueCommands : public QObject {
    Q_OBJECT
  public:
    // Wires the commands of `form`; remembers the start-up state, so it is to
    // be made right after the window's layout is applied.
    TValueCommands(TForm1* form, TeachingViews* views);

    // The dialog of "Werte eingeben …" while it is open (for tests).
    TWerteDialog* Dialog() const { return dialog_; }

  public slots:
    void EnterValues();
    void ShowConstructionExample();
    void ShowTwinsExample();
    void ShowAdditionExample();
    void Reset();

  private:
    // The bars to these positions, as if moved there (none: left alone).
    void MoveBars(std::optional<int> v, std::optional<int> k, std::optional<int> T,
                  std::optional<int> u);

    TForm1* form_;
    TeachingViews* views_;
    TWerteDialog* dialog_ = nullptr;
    int vStart_, kStart_, TStart_;
    struct FieldText {
        QLineEdit* field;
        QString text;
    };
    std::vector<FieldText> startTexts_;
};
