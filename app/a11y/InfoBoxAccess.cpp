/*
 * Joins three label texts of the About box into one accessible description; a null box is left
 * alone.
 */
#include "app/a11y/InfoBoxAccess.h"

#include <QLabel>

#include "app/TInfoBox.h"
#include "ui_InfoBox.h"

void DescribeInfoBox(TInfoBox* box) {
    if (!box) return;
    const Ui::TInfoBox& ui = *box->ui();
    box->setAccessibleDescription(ui.ProductName->text() + QStringLiteral(", ") +
                                  ui.Version->text() + QStringLiteral(", ") + ui.Copyright->text());
}
