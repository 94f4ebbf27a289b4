#pragma once
// The main window: diagram, number fields, scroll bars, drawing buttons, readouts.
//
// The number fields are the model: v, k, T and the construction's results live
// only as their texts, and every computation reads its inputs back through Number.
//
// The window draws events given as (place, time). Where they land on the diagram
// depends on its axes: time upwards (this build) or time to the right (the
// horizontal build, which also replaces GO and applies its own window settings).
#include <QMainWindow>
#include <functional>
#include <memory>

#include "app/teaching/LessonHost.h"
#include "logic/drawing/ButtonDrawings.h"
#include "platform/PaintBox.h"

namespace Ui {
class TForm1;
}
class TInfoBox;
class TKoordinatensystem;
class TeachingViews;
class TStepDrawing;

class TForm1 : public QMainWindow, public LessonHost {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The About box that "Info" shows (created hidden at start-up).
    void setInfoBox(TInfoBox* box) { infoBox_ = box; }

    Ui::TForm1* ui() const { return ui_.get(); }

    // The drawing button whose drawing the diagram shows (None before the first).
    // Zwillinge and Addition are the drawings of the tool windows of "Ansicht".
    enum class Drawing { None, KS, W2, Zeichne, GleichZeit, GleichOrt, KS2, Zwillinge, Addition };
    Q_ENUM(Drawing)
    Drawing LastDrawing() const { return lastDrawing_; }

    // Whether time runs upwards on the diagram (else to the right).
    bool TimeUpwards() const { return axis_ == TimeAxis::Up; }
    // The commands of the menu "Ansicht" (radar light paths, flash train).
    TeachingViews* Teaching() const { return teaching_; }
    // "Schrittweise zeichnen" of the menu "Ansicht".
    TStepDrawing* Steps() const { return steps_; }
    // The whole light-signal construction, as "Zeichne" draws it when the
    // construction is not shown step by step.
    void DrawConstruction();
    // A new window of the same program, not shown (for drawing a worksheet
    // without touching this one's picture); the caller owns it.
    virtual TForm1* MakeTwin() const { return new TForm1; }

    // The end of the time axis: MinKS.y2 with time upwards, MinKS.x2 to the right.
    float TimeAxisEnd() const;
    // The diagram's pen for events (place, time), onto its picture (logic/drawing).
    EventPen DiagramPen() const override;

    // What the lessons of "Ansicht" see of the window (LessonHost).
    Values FieldValues() const override;
    TimeAxis Axis() const override { return axis_; }
    TKoordinatensystem* Diagram() const override;
    QWidget* HostWindow() override { return this; }
    std::array<const QLineEdit*, 3> ValueFields() const override;
    void ErasePicture() override;
    void FinishLessonDrawing(Lesson lesson) override;
    Lesson LastLesson() const override;

  signals:
    // After each drawing button's drawing is complete (after any warning box).
    void DrawingDone(TForm1::Drawing drawing);
    // Inside "Zeichne", right after the single light-signal construction (and
    // any warning box), before DrawingDone: for drawings that add to it.
    void ConstructionDrawn();

  public slots:
    void vScrollChange();
    void kScrollChange();
    void zeichneEinstein();
    void zeichneZweistein();
    void TScrollChange();
    void zeichneBlitze();
    void BitBtn1Click();
    void Info1Click();
    void Erluterung1Click();
    void MinKSMouseMove(TShiftState Shift, int X, int Y);
    void KSBtnClick();
    void W2BtnClick();
    void GleichZeitBtnClick();
    void GleichOrtBtnClick();
    void KS2BtnClick();
    void GZ();
    virtual void GO();

  protected:
    TForm1(TimeAxis axis, QWidget* parent);

    void showEvent(QShowEvent* event) override;

    std::unique_ptr<Ui::TForm1> ui_;
    TInfoBox* infoBox_ = nullptr;

  private:
    // The end of every drawing: the diagram shows `drawing`.
    void finishDrawing(Drawing drawing);
    // Writes the construction's numbers into its fields and shows its warning.
    void showConstruction(const drawing::Construction& c);

    const TimeAxis axis_;
    Drawing lastDrawing_ = Drawing::None;
    bool centred_ = false;
    TeachingViews* teaching_ = nullptr;
    TStepDrawing* steps_ = nullptr;
    // "Zeichne" while step mode is on: shows the next step and says true.
    std::function<bool()> stepPress_;
};
