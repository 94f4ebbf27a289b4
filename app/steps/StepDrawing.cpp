#include "app/steps/StepDrawing.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <variant>

#include "app/TForm1.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "ui_Form1.h"

namespace {

// The fields in the order their steps show them: Zweistein's reception (3),
// the reflection event's x and t and Einstein's reception of the echo (4).
constexpr std::array<int, 4> kFieldStep = {3, 4, 4, 4};
// Half the size of a mark's cross, and the gap between it and its name (pixels).
constexpr int kMarkHalf = 4;
constexpr int kNameGap = 5;

const CanvasLine* LineOf(const CanvasOp& op, TColor color) {
    const auto* line = std::get_if<CanvasLine>(&op);
    return line && line->color == color ? line : nullptr;
}

std::string Shown(const QString& t) { return t.trimmed().toStdString(); }

}  // namespace

TStepDrawing::TStepDrawing(TForm1* form) : QObject(form), form_(form) {
    setObjectName(QStringLiteral("StepDrawing"));
    Ui::TForm1& ui = *form->ui();
    fields_ = {ui.t_Zweistein, ui.xEinsteinEdit, ui.tEinsteinEdit, ui.T_R_Edit};
    for (std::size_t i = 0; i < fields_.size(); ++i)
        descriptions_[i] = fields_[i]->accessibleDescription();
    connect(ui.Schrittweise1, &QAction::toggled, this, &TStepDrawing::SetOn);
    // A new v, k or T: the next press starts again; the hidden fields stay
    // hidden and say so.
    for (QScrollBar* bar :
         {static_cast<QScrollBar*>(ui.vScroll), static_cast<QScrollBar*>(ui.kScroll),
          static_cast<QScrollBar*>(ui.TScroll)})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (step_ == 0) return;
            const bool hiding = Hiding();
            step_ = 0;
            if (!hiding) {
                EndRun();
                return;
            }
            restarted_ = true;
            const QString text = QString::fromStdString(steps::RestartText());
            form_->ui()->SchrittLabel->setText(text);
            emit Restarted(text);
        });
    // Another drawing button ends a run.
    connect(form, &TForm1::DrawingDone, this, [this](TForm1::Drawing d) {
        if (!preparing_ && d != TForm1::Drawing::Zeichne && step_ > 0) EndRun();
    });
    ui.MinKS->installEventFilter(this);
    ui.SchrittLabel->hide();
}

void TStepDrawing::SetOn(bool on) {
    if (on == on_) return;
    // Switched off during a run: the rest of the construction at once (after
    // new values, the construction with them).
    if (!on && restarted_) {
        Start();
        Show(steps::StepCount(values_), false);
    } else if (!on && Hiding()) {
        Show(StepCount(), false);
    }
    if (!on) EndRun();
    on_ = on;
    ShowLabel();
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
    if (step_ == 0 || step_ >= StepCount()) {
        Start();
        Show(1, true);
    } else {
        Show(step_ + 1, true);
    }
}

QString TStepDrawing::Title() const {
    return step_ > 0 ? QString::fromStdString(steps::StepTitle(step_, StepCount())) : QString();
}

QString TStepDrawing::Text(steps::Form form) const {
    return step_ > 0 ? QString::fromStdString(steps::StepText(step_, values_, form)) : QString();
}

void TStepDrawing::Start() {
    restarted_ = false;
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

    TKoordinatensystem* ks = form_->ui()->MinKS;
    const TCanvas& canvas = ks->Canvas();
    ops_ = canvas.ops();
    pen_ = canvas.Pen;
    font_ = canvas.Font;
    textFont_ = canvas.textFont();
    brush_ = canvas.brushColor();
    penPos_ = canvas.PenPos();
    for (std::size_t i = 0; i < fields_.size(); ++i) texts_[i] = fields_[i]->text();
    // The frame and the world lines end with Zweistein's (the first blue
    // line); the flash out is the red line right after it, when it was
    // drawn, and the echo the red line after that.
    worldLinesEnd_ = ops_.size();
    for (std::size_t i = 0; i < ops_.size(); ++i)
        if (LineOf(ops_[i], clBlue)) {
            worldLinesEnd_ = i + 1;
            break;
        }
    const CanvasLine* out =
        worldLinesEnd_ < ops_.size() ? LineOf(ops_[worldLinesEnd_], clRed) : nullptr;
    const CanvasLine* back =
        out && worldLinesEnd_ + 1 < ops_.size() ? LineOf(ops_[worldLinesEnd_ + 1], clRed) : nullptr;
    flashEnd_ = worldLinesEnd_ + (out ? 1 : 0);

    // The emission at T on Einstein's world line, where the flash leaves.
    const KsMapping& m = ks->Mapping();
    const float T = form_->ui()->TEDit->Number();
    const int height = canvas.size().height();
    emission_ = form_->TimeUpwards()
                    ? QPoint(m.PixelX(m.NormX(0.0f)), m.PixelY(m.NormY(T), height))
                    : QPoint(m.PixelX(m.NormX(T)), m.PixelY(m.NormY(0.0f), height));
    if (out) emission_ = out->from;
    reception_ = out ? out->to : QPoint();
    echo_ = back ? back->to : QPoint();

    Ui::TForm1& ui = *form_->ui();
    values_.T = Shown(ui.TEDit->text());
    values_.tZweistein = Shown(texts_[0]);
    values_.xReflection = Shown(texts_[1]);
    values_.tReflection = Shown(texts_[2]);
    values_.tEcho = Shown(texts_[3]);
    values_.received = out != nullptr;
    values_.echoed = back != nullptr;
    if (!warning_.isEmpty()) warningStep_ = values_.received ? 4 : 2;
}

std::size_t TStepDrawing::EndOfStep(int step) const {
    if (step >= StepCount()) return ops_.size();
    if (step <= 2) return worldLinesEnd_;
    if (step == 3) return flashEnd_;
    return ops_.size();  // 4: the echo too
}

void TStepDrawing::Show(int step, bool announce) {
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
    if (step < StepCount() || !values_.received) Mark(step);
    c.Pen = pen_;
    c.Font = font_;
    c.setTextFont(textFont_);
    c.setBrushColor(brush_);
    c.MoveTo(penPos_.x(), penPos_.y());
    Reveal(step);
    ShowLabel();

    // What the step says is in place before a warning box takes the focus:
    // back on the button, its description is the step's.
    emit StepShown(step, false);
    if (warningStep_ == step) MessageDlg(warning_, warningType_, mbOK, 0);
    if (announce) emit StepShown(step, true);
}

void TStepDrawing::Mark(int step) {
    // Each event marked by a small black cross and its name, on the step that
    // adds it and the ones after (the last step is the plain drawing). The
    // names stand where no line of the construction passes: beside Einstein's
    // world line away from the light, and clear of Zweistein's at R.
    TCanvas& c = form_->ui()->MinKS->Canvas();
    const bool up = form_->TimeUpwards();
    enum class Where { Emission, Reception, Echo };
    const auto mark = [&c, up](QPoint at, const QString& name, Where where) {
        c.Pen.Color = clBlack;
        c.Pen.Style = psSolid;
        c.Pen.Mode = pmCopy;
        c.MoveTo(at.x() - kMarkHalf, at.y() - kMarkHalf);
        c.LineTo(at.x() + kMarkHalf + 1, at.y() + kMarkHalf + 1);
        c.MoveTo(at.x() - kMarkHalf, at.y() + kMarkHalf);
        c.LineTo(at.x() + kMarkHalf + 1, at.y() - kMarkHalf - 1);
        const int w = c.TextWidth(name), h = c.TextHeight(name);
        QPoint cell;
        switch (where) {
            case Where::Emission:
                // Below the light going out (time upwards), or right of
                // it, clear of it and of Zweistein's line near the origin.
                cell = up ? at + QPoint(kNameGap, kNameGap / 2)
                          : at + QPoint(h + 2 * kNameGap, -kNameGap - h);
                break;
            case Where::Echo:
                cell = up ? at + QPoint(kNameGap, -kNameGap / 2 - h)
                          : at + QPoint(kNameGap, -kNameGap - h);
                break;
            case Where::Reception:
                cell =
                    up ? at + QPoint(2 * kNameGap, -h / 2) : at + QPoint(-w / 2, -3 * kNameGap - h);
                break;
        }
        c.Font.Color = clBlack;
        c.setBrushColor(c.background());
        c.TextOut(cell.x(), cell.y(), name);
    };
    if (step >= 2) mark(emission_, QStringLiteral("T"), Where::Emission);
    if (step == 3 && values_.received) mark(reception_, QStringLiteral("kT"), Where::Reception);
    if (step >= 4 && values_.received) {
        mark(reception_, QStringLiteral("R: kT"), Where::Reception);
        if (values_.echoed) mark(echo_, QStringLiteral("k²T"), Where::Echo);
    }
}

void TStepDrawing::Reveal(int step) {
    const bool whole = step >= StepCount();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const bool shown = whole || step >= kFieldStep[i];
        fields_[i]->setText(shown ? texts_[i] : QString());
        fields_[i]->setAccessibleDescription(
            shown ? descriptions_[i] : QString::fromLatin1(steps::kHiddenDescription));
    }
}

void TStepDrawing::EndRun() {
    step_ = 0;
    restarted_ = false;
    // The fields keep their texts; what is hidden says so no longer.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setAccessibleDescription(descriptions_[i]);
    ShowLabel();
}

void TStepDrawing::ShowLabel() {
    QLabel* label = form_->ui()->SchrittLabel;
    if (!on_) {
        label->hide();
        return;
    }
    if (step_ > 0)
        label->setText(Title() + QStringLiteral(": ") + Text(steps::Form::Printed));
    else
        label->setText(QStringLiteral("Schrittweise zeichnen: „Zeichne“ zeigt ") +
                       QString::fromStdString(steps::StepTitle(1, StepCount())) +
                       QStringLiteral("."));
    label->show();
}
