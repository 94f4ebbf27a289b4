#include "app/figures/TPraesentation.h"

#include <QAction>
#include <QEvent>

#include "app/figures/FigureView.h"
#include "platform/PaintBox.h"
#include "ui_Praesentation.h"

TPraesentation::TPraesentation(TPaintBox* box, QWidget* owner)
    : QWidget(owner, Qt::Window), ui_(std::make_unique<Ui::TPraesentation>()) {
    ui_->setupUi(this);
    ui_->Bild->setCanvas(&box->Canvas());
    ui_->Bild->setLineWidth(ui_->LinienbreiteBox->currentIndex() + 1);
    ui_->Bild->setSmooth(ui_->GlattCheck->isChecked());
    // Every change of the picture (each drawing button's drawing) shows here.
    connect(box, &TPaintBox::PictureChanged, ui_->Bild, qOverload<>(&QWidget::update));
    connect(ui_->LinienbreiteBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { ui_->Bild->setLineWidth(index + 1); });
    connect(ui_->GlattCheck, &QCheckBox::toggled, ui_->Bild, &TFigureView::setSmooth);
    connect(ui_->VollbildBtn, &QPushButton::clicked, this, &TPraesentation::toggleFullScreen);

    auto* fullScreen = new QAction(this);
    fullScreen->setObjectName(QStringLiteral("Vollbild1"));
    fullScreen->setShortcut(Qt::Key_F11);
    connect(fullScreen, &QAction::triggered, this, &TPraesentation::toggleFullScreen);
    addAction(fullScreen);
    auto* leave = new QAction(this);
    leave->setObjectName(QStringLiteral("VollbildVerlassen1"));
    leave->setShortcut(Qt::Key_Escape);
    connect(leave, &QAction::triggered, this, &TPraesentation::leaveFullScreen);
    addAction(leave);
}

TPraesentation::~TPraesentation() = default;

void TPraesentation::toggleFullScreen() {
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void TPraesentation::leaveFullScreen() {
    if (isFullScreen()) showNormal();
}

void TPraesentation::changeEvent(QEvent* event) {
    // Full screen shows the picture alone.
    if (event->type() == QEvent::WindowStateChange) ui_->Werkzeuge->setVisible(!isFullScreen());
    QWidget::changeEvent(event);
}
