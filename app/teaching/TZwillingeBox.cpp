/*
 * Builds the twins' tool window from its form; placing and closing come from TToolBox.
 */
#include "app/teaching/TZwillingeBox.h"

#include "ui_ZwillingeBox.h"

TZwillingeBox::TZwillingeBox(QWidget* mainWindow)
    : TToolBox(mainWindow), ui_(std::make_unique<Ui::TZwillingeBox>()) {
    ui_->setupUi(this);
    ApplyLayout();
}

TZwillingeBox::~TZwillingeBox() = default;
