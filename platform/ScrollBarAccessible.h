#pragma once
// What assistive technology sees of a TScrollBar: a scroll bar named by its
// label, whose value is the number its position sets, as its field shows it.
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class TScrollBar;

class TScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit TScrollBarAccessible(TScrollBar* bar);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

  private:
    TScrollBar* bar() const;
    double ValueAt(int position) const;
};

// Registers the interface for every TScrollBar (once per process).
void InstallScrollBarAccessible();
