// The main window's constructors: its stored layout, and the parts that attach
// themselves to it (the Datei commands, the lessons of "Ansicht", what screen
// readers get, "Schrittweise zeichnen"). Kept apart from the window's own
// methods, which call none of these parts' constructors, so that the parts may
// use the window without the window's file and theirs including each other.
#include "app/TForm1.h"
#include "app/a11y/Form1Access.h"
#include "app/figures/FigureCommands.h"
#include "app/steps/StepDrawing.h"
#include "app/teaching/FlashTrainView.h"
#include "app/teaching/TeachingViews.h"
#include "platform/StoredLayout.h"
#include "platform/WholeTextAccess.h"
#include "ui_Form1.h"

TForm1::TForm1(QWidget* parent) : TForm1(TimeAxis::Up, parent) {}

TForm1::TForm1(TimeAxis axis, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()), axis_(axis) {
    // What screen readers get from its fields, before any of them is made.
    InstallWholeTextAccess();
    ui_->setupUi(this);
    ApplyStoredLayout(this);
    teaching_ = new TeachingViews(*this, *ui_, this);
    // "Blitzfolge" adds to the construction and is gone with the next drawing.
    FlashTrainView* train = teaching_->FlashTrain();
    connect(this, &TForm1::ConstructionDrawn, train, &FlashTrainView::AddToConstruction);
    connect(this, &TForm1::DrawingDone, train, [train](Drawing d) {
        if (d != Drawing::Zeichne) train->OtherDrawingDone();
    });
    new TFigureCommands(this);  // the Datei commands; owned by the window
    new TForm1Access(this, axis == TimeAxis::Up);
    steps_ = new TStepDrawing(this);
    stepPress_ = [steps = steps_] {
        if (!steps->IsOn()) return false;
        steps->Press();
        return true;
    };
}
