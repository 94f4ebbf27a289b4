#include "app/a11y/Form1Access.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <variant>

#include "app/steps/StepDrawing.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/FlashTrainView.h"
#include "app/teaching/RadarView.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TRadarBox.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "components/Ks/KsAccessible.h"
#include "components/Ks/KsKeyboardCursor.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "logic/physics/FlashTrain.h"
#include "logic/physics/KCalculus.h"
#include "logic/text/DiagramDescription.h"
#include "logic/text/FixedWidthText.h"
#include "platform/Announcer.h"
#include "platform/ButtonKeys.h"
#include "platform/MenuAccess.h"
#include "platform/MenuBarKeys.h"
#include "platform/ScrollBar.h"
#include "platform/ToolWindowCycle.h"
#include "platform/WholeTextAccess.h"
#include "ui_AdditionBox.h"
#include "ui_Form1.h"
#include "ui_ZwillingeBox.h"

namespace {

QString FieldText(float value) { return QString::fromStdString(NumberFieldText(value)); }

a11y::DrawingKind KindOf(TForm1::Drawing d) {
    switch (d) {
        case TForm1::Drawing::None:
            return a11y::DrawingKind::None;
        case TForm1::Drawing::KS:
            return a11y::DrawingKind::KS;
        case TForm1::Drawing::W2:
            return a11y::DrawingKind::W2;
        case TForm1::Drawing::Zeichne:
            return a11y::DrawingKind::Zeichne;
        case TForm1::Drawing::GleichZeit:
            return a11y::DrawingKind::GleichZeit;
        case TForm1::Drawing::GleichOrt:
            return a11y::DrawingKind::GleichOrt;
        case TForm1::Drawing::KS2:
            return a11y::DrawingKind::KS2;
        case TForm1::Drawing::Zwillinge:
            return a11y::DrawingKind::Zwillinge;
        case TForm1::Drawing::Addition:
            return a11y::DrawingKind::Addition;
    }
    return a11y::DrawingKind::None;
}

// The light paths on the picture: none (the flash was not received inside the
// diagram), the outgoing one only (the echo was not), or both.
a11y::LightPaths LightPathsDrawn(const TKoordinatensystem* ks) {
    int red = 0;
    for (const CanvasOp& op : ks->Canvas().ops())
        if (const auto* line = std::get_if<CanvasLine>(&op); line && line->color == clRed) ++red;
    if (red == 0) return a11y::LightPaths::NotReceived;
    return red == 1 ? a11y::LightPaths::EchoOutside : a11y::LightPaths::Complete;
}

std::string Text(const QLineEdit* e) { return e->text().toStdString(); }

}  // namespace

TForm1Access::TForm1Access(TForm1* form, bool timeUp)
    : QObject(form), form_(form), timeUp_(timeUp) {
    Ui::TForm1& ui = *form->ui();
    InstallKsAccessible();

    // The bars' values as their fields show them.
    ui.vScroll->setValueRule([](int p) { return FieldText(kcalc::SpeedFromPosition(p)); }, 0.01);
    ui.kScroll->setValueRule([](int p) { return FieldText(kcalc::DopplerFromPosition(p)); }, 0.01);
    ui.TScroll->setValueRule([](int p) { return FieldText(kcalc::IntervalFromPosition(p)); }, 0.1);

    // The diagram: focus, crosshair, and a place in the tab order after the
    // last of the window's own stops.
    cursor_ = new TKsKeyboardCursor(ui.MinKS);
    QWidget::setTabOrder(ui.EreignisEdit, ui.MinKS);
    ui.MinKS->setAccessibleDescription(Description());

    for (QPushButton* b : form->findChildren<QPushButton*>()) ClickOnEnter(b);

    // F1 opens the explanation, as the menu item "Erläuterung" does.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), form);
    connect(f1, &QShortcut::activated, ui.Erluterung1, &QAction::trigger);
    EnterMenuBarByKeyboard(ui.MainMenu1, form);
    ReportMenuFocus(qApp);
    InstallWholeTextAccess();

    // The tab bar's own scroll buttons, in the window's language.
    const QList<QToolButton*> arrows = ui.PageControl1->tabBar()->findChildren<QToolButton*>();
    if (arrows.size() == 2) {
        arrows[0]->setAccessibleName(QStringLiteral("Registerkarten nach links blättern"));
        arrows[1]->setAccessibleName(QStringLiteral("Registerkarten nach rechts blättern"));
    }

    // F6 goes on to the next open tool window and back to this one.
    CycleWindowsWithF6(form);

    // In the client area, which has no layout: hiding and showing a child of
    // the main window itself would lay out the whole window at every drawing.
    announcer_ = new TAnnouncer(ui.ClientArea);
    connect(form, &TForm1::DrawingDone, this, &TForm1Access::DrawingDone);
    // The readouts under the crosshair are read out after each key step, and
    // the radar times while the tool window shows them.
    connect(cursor_, &TKsKeyboardCursor::Stepped, this, [this] {
        const Ui::TForm1& u = *form_->ui();
        QString text = u.Label9->text() + QLatin1Char(' ') + u.EreignisEdit->text() +
                       QStringLiteral(". ") + u.Label8->text() + QLatin1Char(' ') +
                       u.Ereignis2Edit->text();
        if (const TRadarBox* box = RadarBox(); box && box->isVisible())
            for (const QLineEdit* field :
                 {box->EinsteinEdit(), box->ZweisteinEdit(), box->ProduktEdit()})
                text += QStringLiteral(". ") + field->text();
        announcer_->Announce(QStringLiteral("Fadenkreuz"), text);
    });
    // The commands of the menu "Ansicht" say what they switched, also by
    // their shortcuts, which leave the focus where it is.
    for (QAction* toggle : {ui.RadarLichtwege1, ui.Blitzfolge1})
        connect(toggle, &QAction::toggled, this, [this, toggle](bool on) {
            announcer_->Announce(toggle->text(), on ? QStringLiteral("an") : QStringLiteral("aus"));
        });
}

const TRadarBox* TForm1Access::RadarBox() const {
    const TeachingViews* teaching = form_->Teaching();
    return teaching && teaching->Radar() ? teaching->Radar()->Box() : nullptr;
}

void TForm1Access::Announce(const QString& title, const QString& text) {
    announcer_->Announce(title, text);
}

QString TForm1Access::Description() const {
    const Ui::TForm1& ui = *form_->ui();
    a11y::DiagramFacts f;
    f.drawing = KindOf(form_->LastDrawing());
    f.timeUp = timeUp_;
    f.v = Text(ui.vEDit);
    f.k = Text(ui.lumiquotEdit);
    f.T = Text(ui.TEDit);
    f.tZweistein = Text(ui.t_Zweistein);
    f.xReflection = Text(ui.xEinsteinEdit);
    f.tReflection = Text(ui.tEinsteinEdit);
    f.tEcho = Text(ui.T_R_Edit);
    if (f.drawing == a11y::DrawingKind::Zeichne) {
        f.light = LightPathsDrawn(ui.MinKS);
        const TeachingViews* teaching = form_->Teaching();
        if (teaching && teaching->FlashTrainShown()) {
            // The train as it was drawn: the same flashes from the same fields.
            const float end = timeUp_ ? ui.MinKS->y2() : ui.MinKS->x2();
            const auto train = teaching::FlashTrainOf(ui.TEDit->Number(), ui.vEDit->Number(),
                                                      ui.lumiquotEdit->Number(), end);
            f.flashesSent = int(train.size());
            for (const teaching::Flash& flash : train) {
                f.flashesReceived += flash.received ? 1 : 0;
                f.echoesReceived += flash.echoed ? 1 : 0;
            }
        }
    }
    if (form_->Teaching())
        f.results = form_->Teaching()->ResultsLine(form_->LastLesson()).toStdString();
    return QString::fromStdString(a11y::DiagramDescription(f));
}

QWidget* TForm1Access::ButtonOf(TForm1::Drawing drawing) const {
    const Ui::TForm1& ui = *form_->ui();
    switch (drawing) {
        case TForm1::Drawing::KS:
            return ui.KSBtn;
        case TForm1::Drawing::W2:
            return ui.W2Btn;
        case TForm1::Drawing::Zeichne:
            return ui.BitBtn1;
        case TForm1::Drawing::GleichZeit:
            return ui.GleichZeitBtn;
        case TForm1::Drawing::GleichOrt:
            return ui.GleichOrtBtn;
        case TForm1::Drawing::KS2:
            return ui.KS2Btn;
        case TForm1::Drawing::Zwillinge:  // the tool windows' buttons
            if (const TZwillingeBox* box = form_->Teaching()->Twins()->Box())
                return box->ui()->ReiseBtn;
            break;
        case TForm1::Drawing::Addition:
            if (const TAdditionBox* box = form_->Teaching()->Addition()->Box())
                return box->ui()->DreisteinBtn;
            break;
        case TForm1::Drawing::None:
            break;
    }
    return nullptr;
}

// Sets the description and tells assistive technology, also when the text is
// the same as before: the button was pressed again and its result is news.
void TForm1Access::Describe(QWidget* w, const QString& text) {
    if (!w) return;
    if (w->accessibleDescription() != text) {
        w->setAccessibleDescription(text);
        return;
    }
    QAccessibleEvent event(w, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void TForm1Access::DrawingDone(TForm1::Drawing drawing) {
    // A construction drawn to be shown step by step is described step by step.
    if (form_->Steps() && form_->Steps()->Preparing()) return;
    Drawn(drawing, true);
}

void TForm1Access::AnnounceStep(const QString& title, const QString& text, bool describe) {
    if (describe) Describe(form_->ui()->MinKS, title + QStringLiteral(": ") + text);
    announcer_->Announce(title, text);
}

void TForm1Access::Drawn(TForm1::Drawing drawing, bool announce) {
    const QString text = Description();
    Describe(form_->ui()->MinKS, text);
    // The pressed button says what it drew, so that a screen reader tells the
    // results where the focus stays; the others no longer show theirs.
    for (TForm1::Drawing d :
         {TForm1::Drawing::KS, TForm1::Drawing::W2, TForm1::Drawing::Zeichne,
          TForm1::Drawing::GleichZeit, TForm1::Drawing::GleichOrt, TForm1::Drawing::KS2,
          TForm1::Drawing::Zwillinge, TForm1::Drawing::Addition})
        if (QWidget* b = ButtonOf(d); d != drawing && b && !b->accessibleDescription().isEmpty())
            b->setAccessibleDescription(QString());
    Describe(ButtonOf(drawing), text);
    // ... and read out at once, the focus staying where it is.
    if (!announce) return;
    if (auto* button = qobject_cast<QAbstractButton*>(ButtonOf(drawing)))
        announcer_->Announce(button->text(), text);
}
