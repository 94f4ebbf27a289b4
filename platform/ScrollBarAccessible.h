#pragma once
// What assistive technology sees of a TScrollBar: a scroll bar named by its
// label, whose value is the number its position sets, as its field shows it.
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QString>

class QScrollBar;

// What a scroll bar tells of the values its positions stand for (TScrollBar
// has it); the interface reads the bar through it alone.
class ScrollBarValues {
  public:
    virtual QString ValueTextAt(int position) const = 0;
    virtual double ValueStep() const = 0;

  protected:
    ~ScrollBarValues() = default;
};

class TScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    TScrollBarAccessible(QScrollBar* bar, const ScrollBarValues* values);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

  private:
    QScrollBar* bar() const;
    double ValueAt(int position) const;

    const ScrollBarValues* values_;
};

// Registers the interface for every TScrollBar (once per process).
void InstallScrollBarAccessible();
