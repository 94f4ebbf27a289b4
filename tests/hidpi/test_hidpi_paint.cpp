// The main window at the device pixel ratio of QT_SCALE_FACTOR (set by CTest):
// what the diagram paints on the screen is its render at that ratio, pixel for
// pixel, in the window and in a grab of the diagram alone, after every drawing
// button and after the panel refresh that blanks it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>

#include "Form1Fixture.h"
#include "platform/PaintBox.h"
#include "ui_Form1.h"

namespace {

qreal RequestedRatio() {
    const QByteArray f = qgetenv("QT_SCALE_FACTOR");
    return f.isEmpty() ? 1.0 : f.toDouble();
}

QImage Rgb32(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }

class HiDpiPaint : public ::testing::TestWithParam<Build> {
  protected:
    void SetUp() override {
        form = MakeForm(GetParam());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_EQ(form->devicePixelRatioF(), RequestedRatio()) << "QT_SCALE_FACTOR not in effect";
        form->ui()->vScroll->setValue(50);
        form->ui()->TScroll->setValue(20);
    }
    TKoordinatensystem* ks() const { return form->ui()->MinKS; }

    // The diagram as painted: grabbed alone, and cut out of a grab of the whole
    // window.
    void ExpectPaintedIsRender(const char* what) {
        const qreal dpr = form->devicePixelRatioF();
        const QImage render = Rgb32(ks()->Canvas().renderAt(dpr));
        const QImage alone = Rgb32(ks()->grab().toImage());
        EXPECT_EQ(alone.size(), render.size()) << what;
        EXPECT_TRUE(alone == render) << what << ": the diagram's own grab";
        const QPointF at = QPointF(ks()->mapTo(form.get(), QPoint(0, 0))) * dpr;
        // Where the diagram lies between device pixels (at 1.25 and 1.75 it
        // starts at x = 22.5 and 31.5), its render starts at the rounded
        // position, where Qt's clip of it starts: copied, never resampled.
        const QPoint start(int(std::round(at.x())), int(std::round(at.y())));
        const QImage window = Rgb32(form->grab().toImage());
        EXPECT_TRUE(window.copy(QRect(start, render.size())) == render)
            << what << ": in the window at " << at.x() << "," << at.y();
    }
    std::unique_ptr<TForm1> form;
};

TEST_P(HiDpiPaint, EveryDrawingIsPaintedAsRendered) {
    const std::pair<void (TForm1::*)(), const char*> buttons[] = {
        {&TForm1::BitBtn1Click, "Zeichne"},
        {&TForm1::KSBtnClick, "Koordinatensystem (S)"},
        {&TForm1::W2BtnClick, "Weltlinie von Zweistein"},
        {&TForm1::GleichZeitBtnClick, "Linien gleicher Zeit"},
        {&TForm1::GleichOrtBtnClick, "Linien gleichen Ortes"},
        {&TForm1::KS2BtnClick, "S'-Koordinatensystem"},
    };
    for (const auto& [click, name] : buttons) {
        (form.get()->*click)();
        QApplication::processEvents();
        ExpectPaintedIsRender(name);
    }
}

TEST_P(HiDpiPaint, RefreshedDiagramIsPaintedBlank) {
    form->BitBtn1Click();
    Refresh(form->ui()->Panel1);
    const QImage alone = Rgb32(ks()->grab().toImage());
    const QRgb background = ColorToQColor(ks()->Canvas().background()).rgb();
    int other = 0;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x) other += alone.pixel(x, y) != background;
    EXPECT_EQ(other, 0);
    ExpectPaintedIsRender("after the refresh");
}

INSTANTIATE_TEST_SUITE_P(Builds, HiDpiPaint, ::testing::Values(Build::V11, Build::V12), BuildName);

}  // namespace
