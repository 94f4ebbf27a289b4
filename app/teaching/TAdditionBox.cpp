/*
 * Builds the tool window from its form and keeps the number field in step with the scroll bar.
 * Each valueChanged of the bar runs through kcalc::SpeedFromPosition into the field.
 */
#include "app/teaching/TAdditionBox.h"

#include "components/singedit/TSingEdit.h"
#include "logic/physics/KCalculus.h"
#include "logic/text/FixedWidthText.h"
#include "platform/ScrollBar.h"
#include "ui_AdditionBox.h"

TAdditionBox::TAdditionBox(QWidget* mainWindow)
    : TToolBox(mainWindow), ui_(std::make_unique<Ui::TAdditionBox>()) {
    ui_->setupUi(this);
    ApplyLayout();
    // The bar's value as its field shows it, as for v.
    ui_->uScroll->setValueRule(
        [](int p) { return QString::fromStdString(NumberFieldText(kcalc::SpeedFromPosition(p))); },
        0.01);
    connect(ui_->uScroll, &QScrollBar::valueChanged, this, &TAdditionBox::uScrollChange);
    // setupUi ran before the connection was made, so the field is filled once here; valueChanged
    // reports only later changes.
    uScrollChange();
}

TAdditionBox::~TAdditionBox() = default;

void TAdditionBox::uScrollChange() {
    ui_->uEdit->setNumber(kcalc::SpeedFromPosition(ui_->uScroll->value()));
}
