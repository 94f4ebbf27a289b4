// lumiquot_window_figure: the main window as the guide shows it, drawn by the
// program's own widgets: v = 0.5, T = 2, the sheet "Lumiquot" in front, after
// "Zeichne", the pointer on the reflection event. Written as a PNG whose stored
// resolution puts the window 16 cm wide.
//   lumiquot_window_figure [--horizontal] OUTPUT.png
// Run with QT_SCALE_FACTOR (3 for print) so that every line is drawn at that scale.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QScrollBar>
#include <QTabWidget>
#include <cstdio>
#include <memory>

#include "app/TForm1.h"
#include "app/horizontal/TForm1Horizontal.h"
#include "components/Ks/TKoordinatensystem.h"
#include "ui_Form1.h"

namespace {

void StepTo(QScrollBar* bar, int position) {
    while (bar->value() < position) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const bool horizontal = args.contains(QStringLiteral("--horizontal"));
    if (args.size() != (horizontal ? 2 : 1)) {
        std::fprintf(stderr, "usage: lumiquot_window_figure [--horizontal] OUTPUT.png\n");
        return 2;
    }
    const QString output = args.last();

    std::unique_ptr<TForm1> form(horizontal ? new TForm1Horizontal : new TForm1);
    form->show();
    QApplication::processEvents();
    Ui::TForm1& ui = *form->ui();
    StepTo(ui.vScroll, 50);
    StepTo(ui.TScroll, 20);
    ui.PageControl1->setCurrentWidget(ui.TabSheet1);
    ui.BitBtn1->click();
    // The pointer on the reflection event (place 2, time 4).
    const KsMapping& m = ui.MinKS->Mapping();
    const float h = horizontal ? 4 : 2, v = horizontal ? 2 : 4;
    form->MinKSMouseMove({}, m.PixelX(m.NormX(h)), m.PixelY(m.NormY(v), ui.MinKS->Height()));
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();  // no focus frame
    QApplication::processEvents();

    const qreal dpr = form->devicePixelRatioF();
    QImage image(form->size() * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        form->render(&p);
    }
    image.setDevicePixelRatio(1);
    const int dotsPerMeter = qRound(image.width() / 0.16);  // 16 cm wide
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "PNG") || !out.commit()) {
        std::fprintf(stderr, "lumiquot_window_figure: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
