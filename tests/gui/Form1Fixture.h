#pragma once
// Shared fixture for the main-window tests: both builds, shown offscreen, with
// helpers to read the diagram's drawn lines and to answer modal boxes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/TForm1.h"
#include "app/horizontal/TForm1Horizontal.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "ui_Form1.h"

enum class Build { V11, V12 };

inline std::string BuildName(const ::testing::TestParamInfo<Build>& info) {
    return info.param == Build::V11 ? "lumiquot1" : "lumiquot2";
}

inline std::unique_ptr<TForm1> MakeForm(Build b) {
    if (b == Build::V12) return std::make_unique<TForm1Horizontal>();
    return std::make_unique<TForm1>();
}

// What a modal box showed when it was answered.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next modal box with its "OK" button and records it. Call before
// the action that opens the box.
class ModalAnswerer {
  public:
    // `intervalMs` is how often it looks for a box; 0 answers at once.
    explicit ModalAnswerer(int intervalMs = 5) {
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            SeenBox seen;
            seen.title = w->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                seen.text = box->text();
                seen.icon = box->icon();
            }
            boxes_.push_back(seen);
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->text() == QLatin1String("OK") && b->isVisible()) {
                    b->click();
                    return;
                }
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        timer_.start();
    }
    const std::vector<SeenBox>& boxes() const { return boxes_; }

  private:
    QTimer timer_;
    std::vector<SeenBox> boxes_;
};

class Form1Test : public ::testing::TestWithParam<Build> {
  protected:
    void SetUp() override {
        form = MakeForm(GetParam());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    Ui::TForm1& ui() { return *form->ui(); }
    bool horizontal() const { return GetParam() == Build::V12; }

    // Moves a bar as the user would, one step at a time from where it stands.
    static void StepTo(QScrollBar* bar, int position) {
        while (bar->value() < position) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        while (bar->value() > position) bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    }

    std::vector<CanvasLine> Lines() const {
        std::vector<CanvasLine> out;
        for (const CanvasOp& op : form->ui()->MinKS->Canvas().ops())
            if (const auto* l = std::get_if<CanvasLine>(&op)) out.push_back(*l);
        return out;
    }
    // The lines drawn after the grid (the grid is the first 10 for 4 intervals).
    std::vector<CanvasLine> GraphLines() const {
        std::vector<CanvasLine> all = Lines();
        std::vector<CanvasLine> out;
        for (const CanvasLine& l : all)
            if (l.style == psSolid) out.push_back(l);
        return out;
    }
    // The pixel the diagram gives a world point (horizontal, vertical).
    QPoint Pixel(float wx, float wy) {
        TKoordinatensystem* ks = form->ui()->MinKS;
        const KsMapping& m = ks->Mapping();
        return {m.PixelX(m.NormX(wx)), m.PixelY(m.NormY(wy), ks->Height())};
    }
    // An event (place, time) as this build puts it on the diagram.
    QPoint Event(float place, float time) {
        return horizontal() ? Pixel(time, place) : Pixel(place, time);
    }

    std::unique_ptr<TForm1> form;
};
