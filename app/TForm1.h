#pragma once
// The main window: diagram, number fields, scroll bars, drawing buttons, readouts.
//
// The number fields are the model: v, k, T and the construction's results live
// only as their texts, and every computation reads its inputs back through Number.
// The six drawing and readout routines are virtual so that the horizontal build
// can replace them; everything else is shared.
#include <QMainWindow>
#include <memory>

#include "platform/PaintBox.h"

namespace Ui {
class TForm1;
}
class TKoordinatensystem;
class TSingEdit;
class TInfoBox;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The About box that "Info" shows (created hidden at start-up).
    void setInfoBox(TInfoBox* box) { infoBox_ = box; }

    Ui::TForm1* ui() const { return ui_.get(); }

public slots:
    void vScrollChange();
    void kScrollChange();
    virtual void zeichneEinstein();
    virtual void zeichneZweistein();
    void TScrollChange();
    virtual void zeichneBlitze();
    void BitBtn1Click();
    void Info1Click();
    void Erluterung1Click();
    virtual void MinKSMouseMove(TShiftState Shift, int X, int Y);
    void KSBtnClick();
    void W2BtnClick();
    void GleichZeitBtnClick();
    void GleichOrtBtnClick();
    void KS2BtnClick();
    virtual void GZ();
    virtual void GO();

protected:
    void showEvent(QShowEvent* event) override;

    std::unique_ptr<Ui::TForm1> ui_;
    TInfoBox* infoBox_ = nullptr;
    bool centred_ = false;
};
