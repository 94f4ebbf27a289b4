#pragma once
// The main window of the horizontal build: time to the right, place upwards,
// lines of equal S' place with their ends moved onto the plot's edges, and the
// window settings of version 1.2.
#include "app/TForm1.h"

class TForm1Horizontal : public TForm1 {
    Q_OBJECT
  public:
    explicit TForm1Horizontal(QWidget* parent = nullptr);
    TForm1* MakeTwin() const override { return new TForm1Horizontal; }

  public slots:
    void GO() override;
};
