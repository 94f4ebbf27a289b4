#include "app/steps/StepDrawing.h"

#include <QAction>
#include <QKeyEvent>
#include <QScrollBar>
#include <variant>

#include "app/TForm1.h"
#include "app/a11y/Form1Access.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "logic/text/StepTexts.h"
#include "ui_Form1.h"

namespace {

// The fields in the order their steps show them: Zweistein's reception (3),
// the reflection event's x and t (4), Einstein's reception of the echo (5).
constexpr std::array<int, 4> kFieldStep = {3, 4, 4, 5};

bool IsLine(const CanvasOp& op, TColor color) {
    const auto* line = std::get_if<CanvasLine>(&op);
    return line && line->color == color;
}

}  // namespace

TStepDrawing::TStepDrawing(TForm1* form) : QObject(form), form_(form) {
    setObjectName(QStringLiteral("StepDrawing"));
    Ui::TForm1& ui = *form->ui();
    fields_ = {ui.t_Zweistein, ui.xEinsteinEdit, ui.tEinsteinEdit, ui.T_R_Edit};
    for (std::size_t i = 0; i < fields_.size(); ++i)
        descriptions_[i] = fields_[i]->accessibleDescription();
    connect(ui.Schrittweise1, &QAction::toggled, this, &TStepDrawing::SetOn);
    // A new v, k or T: the next press starts again.
    for (QScrollBar* bar :
         {static_cast<QScrollBar*>(ui.vScroll), static_cast<QScrollBar*>(ui.kScroll),
          static_cast<QScrollBar*>(ui.TScroll)})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (step_ > 0) EndRun();
        });
    // Another drawing button ends a run.
    connect(form, &TForm1::DrawingDone, this, [this](TForm1::Drawing d) {
        if (!preparing_ && d != TForm1::Drawing::Zeichne && step_ > 0) EndRun();
    });
    ui.MinKS->installEventFilter(this);
}

void TStepDrawing::SetOn(bool on) {
    if (on == on_) return;
    // Switched off during a run: the rest of the construction at once.
    if (!on && Hiding()) Show(steps::kStepCount);
    if (!on) EndRun();
    on_ = on;
}

bool TStepDrawing::eventFilter(QObject* watched, QEvent* event) {
    if (on_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            form_->BitBtn1Click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TStepDrawing::Press() {
    if (step_ == 0 || step_ >= steps::kStepCount) {
        Start();
        Show(1);
    } else {
        Show(step_ + 1);
    }
}

void TStepDrawing::Start() {
    // The whole construction as a plain "Zeichne" draws it, its warning kept
    // for the step that shows what it is about.
    warning_.clear();
    warningStep_ = 0;
    const MessageSink previous = CurrentMessageSink();
    SetMessageSink([this](const QString& msg, TMsgDlgType type) {
        if (warning_.isEmpty()) {
            warning_ = msg;
            warningType_ = type;
        }
        return mrOk;
    });
    preparing_ = true;
    form_->DrawConstruction();
    preparing_ = false;
    SetMessageSink(previous);

    const TCanvas& canvas = form_->ui()->MinKS->Canvas();
    ops_ = canvas.ops();
    pen_ = canvas.Pen;
    font_ = canvas.Font;
    penPos_ = canvas.PenPos();
    for (std::size_t i = 0; i < fields_.size(); ++i) texts_[i] = fields_[i]->text();
    // The frame and the world lines end with Zweistein's (the first blue
    // line); the flash out is the red line right after it, when it was drawn.
    worldLinesEnd_ = ops_.size();
    for (std::size_t i = 0; i < ops_.size(); ++i)
        if (IsLine(ops_[i], clBlue)) {
            worldLinesEnd_ = i + 1;
            break;
        }
    const bool received = worldLinesEnd_ < ops_.size() && IsLine(ops_[worldLinesEnd_], clRed);
    flashEnd_ = worldLinesEnd_ + (received ? 1 : 0);
    if (!warning_.isEmpty()) warningStep_ = received ? 5 : 2;
}

std::size_t TStepDrawing::EndOfStep(int step) const {
    if (step <= 1) return worldLinesEnd_;
    if (step < steps::kStepCount) return flashEnd_;
    return ops_.size();
}

void TStepDrawing::Show(int step) {
    step_ = step;
    TKoordinatensystem* ks = form_->ui()->MinKS;
    // The picture drawn again from the construction's calls up to the step's.
    ks->Erase();
    TCanvas& c = ks->Canvas();
    const std::size_t end = std::min(EndOfStep(step), ops_.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (const auto* line = std::get_if<CanvasLine>(&ops_[i])) {
            c.Pen.Color = line->color;
            c.Pen.Style = line->style;
            c.Pen.Mode = line->mode;
            c.MoveTo(line->from.x(), line->from.y());
            c.LineTo(line->to.x(), line->to.y());
        } else {
            const auto& text = std::get<CanvasText>(ops_[i]);
            c.Font.Color = text.color;
            c.setBrushColor(text.background);
            c.setTextFont(text.font);
            c.TextOut(text.pos.x(), text.pos.y(), text.text);
        }
    }
    c.Pen = pen_;
    c.Font = font_;
    c.MoveTo(penPos_.x(), penPos_.y());
    Reveal(step);

    if (warningStep_ == step) MessageDlg(warning_, warningType_, mbOK, 0);

    auto* access = form_->findChild<TForm1Access*>();
    if (step == steps::kStepCount) {
        // The end: the window as after a plain "Zeichne", its description too.
        step_ = steps::kStepCount;
        if (access) access->Drawn(TForm1::Drawing::Zeichne, false);
    }
    steps::StepValues values;
    const auto shown = [](const QString& t) { return t.trimmed().toStdString(); };
    values.T = shown(form_->ui()->TEDit->text());
    values.tZweistein = shown(texts_[0]);
    values.xReflection = shown(texts_[1]);
    values.tReflection = shown(texts_[2]);
    values.tEcho = shown(texts_[3]);
    values.received = flashEnd_ > worldLinesEnd_;
    values.echoed = values.received && warningStep_ != 5;
    const QString title = QString::fromStdString(steps::StepTitle(step));
    const QString text = QString::fromStdString(steps::StepText(step, values));
    if (access) access->AnnounceStep(title, text, step < steps::kStepCount);
}

void TStepDrawing::Reveal(int step) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const bool shown = step >= kFieldStep[i];
        fields_[i]->setText(shown ? texts_[i] : QString());
        fields_[i]->setAccessibleDescription(
            shown ? descriptions_[i] : QString::fromLatin1(steps::kHiddenDescription));
    }
}

void TStepDrawing::EndRun() {
    step_ = 0;
    // The fields keep their texts; what is hidden says so no longer.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setAccessibleDescription(descriptions_[i]);
}
