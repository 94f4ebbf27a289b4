#include "app/TInfoBox.h"

#include <QKeyEvent>

#include "platform/StoredLayout.h"
#include "ui_InfoBox.h"

TInfoBox::TInfoBox(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TInfoBox>()) {
    ui_->setupUi(this);
    // A fixed-size dialog whose title bar carries the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    ApplyStoredLayout(this);
}

TInfoBox::~TInfoBox() = default;

void TInfoBox::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Escape; this box has no cancel button. The close
    // box still closes it (QDialog::closeEvent rejects).
    if (event->matches(QKeySequence::Cancel) || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
