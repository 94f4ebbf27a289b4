/*
 * Carries out the menu commands that set the lesson's values: typed entry, three examples and the
 * reset. Entry and examples send bar positions through MoveBars, and the examples then start their
 * drawing. Reset instead writes back the positions and texts that the constructor recorded, so
 * this object must be created while the form still has its start-up values.
 */
#include "app/teaching/ValueCommands.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

#include "app/TForm1.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TWerteDialog.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "logic/commandline/ValueEntry.h"
#include "platform/PaintBox.h"
#include "platform/ScrollBar.h"
#include "ui_AdditionBox.h"
#include "ui_Form1.h"
#include "ui_WerteDialog.h"

namespace {
// A field's value as the dialog offers it: on the bar's grid, with a comma.
QString Offered(const TSingEdit* field, const ValueRule& rule) {
    // Rounding matters because the field's number may lie just under a step. With two decimals,
    // 0.58 held in a float gives about 57.999998; lround makes that 58, where cutting off would
    // give 57.
    const double scale = std::pow(10.0, rule.decimals);
    const long position = std::lround(double(field->Number()) * scale);
    // A value outside the bar's range is offered as an empty field, and a field left empty moves
    // no bar on OK.
    if (position < rule.min || position > rule.max) return {};
    return QString::fromStdString(PositionText(int(position), rule.decimals));
}
}  // namespace

TValueCommands::TValueCommands(TForm1* form, TeachingViews* views)
    : QObject(views), form_(form), views_(views) {
    const Ui::TForm1& ui = *form->ui();
    vStart_ = ui.vScroll->value();
    kStart_ = ui.kScroll->value();
    TStart_ = ui.TScroll->value();
    // Finds the line edits at any depth below the form, but only those that exist now; fields of
    // windows created later are not recorded.
    for (QLineEdit* f : form->findChildren<QLineEdit*>()) startTexts_.push_back({f, f->text()});
    connect(ui.WerteEingeben1, &QAction::triggered, this, &TValueCommands::EnterValues);
    connect(ui.BeispielZeichne1, &QAction::triggered, this,
            &TValueCommands::ShowConstructionExample);
    connect(ui.BeispielZwillinge1, &QAction::triggered, this, &TValueCommands::ShowTwinsExample);
    connect(ui.BeispielAddition1, &QAction::triggered, this, &TValueCommands::ShowAdditionExample);
    connect(ui.Zuruecksetzen1, &QAction::triggered, this, &TValueCommands::Reset);
}

void TValueCommands::MoveBars(std::optional<int> v, std::optional<int> k, std::optional<int> T,
                              std::optional<int> u) {
    // An empty optional leaves its bar where it is. The callers here pass v or k but not both;
    // given both, k would be moved last.
    Ui::TForm1& ui = *form_->ui();
    if (v) ui.vScroll->MoveTo(*v);
    if (k) ui.kScroll->MoveTo(*k);
    if (T) ui.TScroll->MoveTo(*T);
    if (u) views_->Addition()->SetUPosition(*u);
}

void TValueCommands::EnterValues() {
    const Ui::TForm1& ui = *form_->ui();
    TWerteDialog dialog(form_);
    // Points to a local object, so it is set only around exec(), which runs its own event loop,
    // and cleared before the dialog goes out of scope.
    dialog_ = &dialog;
    Ui::TWerteDialog& d = *dialog.ui();
    // The values as the fields show them; k is typed instead of v.
    d.vWertEdit->setText(Offered(ui.vEDit, kSpeedRule));
    d.TWertEdit->setText(Offered(ui.TEDit, kIntervalRule));
    // u is offered only once the addition window exists, since its field is the source.
    if (const TAdditionBox* box = views_->Addition()->Box())
        d.uWertEdit->setText(Offered(box->ui()->uEdit, kDreisteinRule));
    d.vWertEdit->selectAll();
    const bool ok = dialog.exec() == QDialog::Accepted;
    dialog_ = nullptr;
    if (!ok) return;
    const TWerteDialog::Positions& p = dialog.Result();
    MoveBars(p.v, p.k, p.T, p.u);
}

void TValueCommands::ShowConstructionExample() {
    MoveBars(50, std::nullopt, 20, std::nullopt);
    // Goes through the button, so the example draws by the same path as a user's click.
    form_->ui()->BitBtn1->click();
}

void TValueCommands::ShowTwinsExample() {
    MoveBars(60, std::nullopt, 30, std::nullopt);
    // Switches the view on through the command's toggled signal. If the command is already
    // checked, nothing is emitted, so the drawing is asked for separately below.
    form_->ui()->Zwillinge1->setChecked(true);
    views_->Twins()->DrawJourney();
}

void TValueCommands::ShowAdditionExample() {
    // Position 60 stands for 0.60 on both speed bars. Added by the relativistic rule, the speeds
    // give 1.2 / 1.36, about 0.88, and not 1.2.
    MoveBars(60, std::nullopt, 20, 60);
    form_->ui()->Addition1->setChecked(true);
    views_->Addition()->DrawDreistein();
}

void TValueCommands::Reset() {
    Ui::TForm1& ui = *form_->ui();
    // The commands of "Ansicht" off, their windows closed.
    for (QAction* a :
         {ui.RadarLichtwege1, ui.Blitzfolge1, ui.Zwillinge1, ui.Addition1, ui.Schrittweise1})
        a->setChecked(false);
    // The bars where they stood and the fields as they read at start-up (the
    // T bar at 1.0 while its field shows 2.0000): not by the bars' rule.
    for (const auto& [bar, position] :
         {std::pair{ui.vScroll, vStart_}, {ui.kScroll, kStart_}, {ui.TScroll, TStart_}}) {
        // Without the blocker setValue would emit valueChanged, and whatever listens to the bar
        // would react. It lasts for one pass of the loop.
        const QSignalBlocker quiet(bar);
        bar->setValue(position);
    }
    // These signals are not blocked: a text that differs emits textChanged, so listeners such as
    // the twins' fields follow the restored values.
    for (const FieldText& f : startTexts_) f.field->setText(f.text);
    // Guarded so that a reset does nothing for u before the window exists; position 1 is u = 0.01.
    if (views_->Addition()->Box()) views_->Addition()->SetUPosition(1);
    // The diagram blank with its grid, as before the first drawing.
    Refresh(ui.Panel1);
    ui.MinKS->ZeichneKS();
    form_->finishDrawing(TForm1::Drawing::None);
}
