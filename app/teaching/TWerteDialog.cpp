/*
 * Turns typed text into bar positions. OK reads the fields in order, stops at the first one that
 * fails and publishes the positions only when every filled field fits.
 */
#include "app/teaching/TWerteDialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "logic/commandline/ValueEntry.h"
#include "platform/MessageDlg.h"
#include "platform/StoredLayout.h"
#include "ui_WerteDialog.h"

TWerteDialog::TWerteDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TWerteDialog>()) {
    ui_->setupUi(this);
    ApplyStoredLayout(this);
    connect(ui_->WerteButtons, &QDialogButtonBox::accepted, this, &TWerteDialog::accept);
    connect(ui_->WerteButtons, &QDialogButtonBox::rejected, this, &TWerteDialog::reject);
    // v and k set each other: typing one empties the other.
    connect(ui_->vWertEdit, &QLineEdit::textEdited, ui_->kWertEdit, &QLineEdit::clear);
    // textEdited is emitted for the user's typing but not for clear() or setText(), so the two
    // connections cannot set each other off.
    connect(ui_->kWertEdit, &QLineEdit::textEdited, ui_->vWertEdit, &QLineEdit::clear);
}

TWerteDialog::~TWerteDialog() = default;

void TWerteDialog::accept() {
    Positions p;
    const bool speedGiven = !ui_->vWertEdit->text().trimmed().isEmpty();
    const struct {
        QLineEdit* edit;
        const ValueRule* rule;
        std::optional<int>* into;
    } fields[] = {
        {speedGiven ? ui_->vWertEdit : ui_->kWertEdit, speedGiven ? &kSpeedRule : &kDopplerRule,
         speedGiven ? &p.v : &p.k},
        {ui_->TWertEdit, &kIntervalRule, &p.T},
        {ui_->uWertEdit, &kDreisteinRule, &p.u},
    };
    // A blank field is skipped and leaves its optional empty. If v and k are both blank, the first
    // row reads k's field, finds it blank too and sets neither.
    for (const auto& f : fields) {
        if (f.edit->text().trimmed().isEmpty()) continue;
        const ValueEntry e = ReadValue(f.edit->text().toStdString(), *f.rule);
        if (!e.position) {
            MessageDlg(QString::fromStdString(e.error), mtWarning, mbOK, 0);
            f.edit->setFocus();
            f.edit->selectAll();
            return;
        }
        *f.into = e.position;
    }
    // Reached only when no field failed, so a refused OK leaves the earlier result as it was.
    result_ = p;
    QDialog::accept();
}
