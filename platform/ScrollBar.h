#pragma once
// A scroll bar whose keys move it as on the desktop the layouts were made for:
// Left and Up one step towards the minimum, Right and Down one step towards the
// maximum, Page Up/Down one large step, Home/End to the ends. Qt's own scroll
// bar inverts the arrow keys of a horizontal bar.
//
// It shows a focus frame while it has the keyboard focus, and it can tell
// assistive technology the value a position stands for, as the number field
// that shows it writes it ("0.5000" rather than the position 50).
#include <QScrollBar>
#include <QString>
#include <functional>

class TScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit TScrollBar(QWidget* parent = nullptr);

    // The text of the value `position` sets, and the step between two
    // neighbouring values. Without a rule the value is the position itself.
    using ValueText = std::function<QString(int position)>;
    void setValueRule(ValueText text, double step);
    QString ValueTextAt(int position) const;
    double ValueStep() const { return step_; }

    // Moves the bar to `position` as the user would move it there: the bar's
    // change comes also when it stands there already, so whatever shows its
    // value is written by the bar's own rule.
    void MoveTo(int position);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    ValueText text_;
    double step_ = 1.0;
};
