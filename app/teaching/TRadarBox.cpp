/*
 * Builds the radar tool window from its form and hands out its three line edits, so callers do not
 * need the form's generated header.
 */
#include "app/teaching/TRadarBox.h"

#include "ui_RadarBox.h"

TRadarBox::TRadarBox(QWidget* mainWindow)
    : TToolBox(mainWindow), ui_(std::make_unique<Ui::TRadarBox>()) {
    ui_->setupUi(this);
    ApplyLayout();
}

TRadarBox::~TRadarBox() = default;

QLineEdit* TRadarBox::EinsteinEdit() const { return ui_->RadarEinsteinEdit; }
QLineEdit* TRadarBox::ZweisteinEdit() const { return ui_->RadarZweisteinEdit; }
QLineEdit* TRadarBox::ProduktEdit() const { return ui_->RadarProduktEdit; }
