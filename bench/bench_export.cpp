// Figure export of "S'-Koordinatensystem" (v = 0.5, with caption) to PNG at 2x,
// SVG and PDF, each beside the same figure drawn with plain Qt: the recorded
// lines and labels painted straight onto a QImage, a QSvgGenerator and a
// QPdfWriter, and encoded the same way.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <QSvgGenerator>
#include <memory>

#include "BenchSupport.h"
#include "app/TForm1.h"
#include "app/figures/Figure.h"
#include "app/figures/FigureCaption.h"
#include "app/figures/FigureFormats.h"
#include "components/Ks/TKoordinatensystem.h"
#include "ui_Form1.h"

namespace {

// The main window after "S'-Koordinatensystem" at v = 0.5, and its figure.
struct Drawn {
    Drawn() {
        form = std::make_unique<TForm1>();
        bench::ShowUntilPainted(form.get());
        form->ui()->vScroll->setValue(50);
        form->ui()->KS2Btn->click();
        figure = std::make_unique<TFigure>(FigureOf(*form, true, FigureTarget::Image));
    }
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TFigure> figure;
};

// Made once and kept to the end: the window must go before the application
// object, which static destruction would not ensure.
Drawn& TheDrawing() {
    static Drawn* d = new Drawn;
    return *d;
}

// The figure with plain QPainter calls: every recorded line and text, then the
// caption lines, on a white page of the figure's size.
void PaintBare(QPainter& p, const TFigure& figure) {
    const TCanvas& c = figure.canvas();
    p.fillRect(QRect(QPoint(0, 0), figure.size()), Qt::white);
    for (const CanvasOp& op : c.ops()) {
        if (const auto* l = std::get_if<CanvasLine>(&op)) {
            QPen pen(ColorToQColor(l->color), 1);
            if (l->style != psSolid) pen.setDashPattern({1, 1});
            p.setPen(pen);
            p.drawLine(
                QLineF(QPointF(l->from) + QPointF(0.5, 0.5), QPointF(l->to) + QPointF(0.5, 0.5)));
        } else {
            const auto& t = std::get<CanvasText>(op);
            p.setFont(t.font);
            p.setPen(ColorToQColor(t.color));
            p.drawText(QPointF(t.pos.x(), t.pos.y() + QFontMetrics(t.font).ascent()), t.text);
        }
    }
    p.setPen(Qt::black);
    p.setFont(figure.captionFont());
    int y = c.size().height() + 20;
    for (const QString& line : figure.caption()) {
        p.drawText(QPoint(10, y), line);
        y += 16;
    }
}

void BM_ExportKS2_Png2x(benchmark::State& state) {
    const TFigure& figure = *TheDrawing().figure;
    bench::RunBeside(
        state, [&] { benchmark::DoNotOptimize(FigurePng(figure, 2)); },
        [&] {
            QImage img(figure.size() * 2, QImage::Format_RGB32);
            img.setDevicePixelRatio(2);
            {
                QPainter p(&img);
                PaintBare(p, figure);
            }
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            img.save(&buffer, "PNG");
            benchmark::DoNotOptimize(bytes);
        });
}
BENCHMARK(BM_ExportKS2_Png2x)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ExportKS2_Svg(benchmark::State& state) {
    const TFigure& figure = *TheDrawing().figure;
    bench::RunBeside(
        state, [&] { benchmark::DoNotOptimize(FigureSvg(figure)); },
        [&] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(figure.size());
            svg.setViewBox(QRect(QPoint(0, 0), figure.size()));
            svg.setResolution(96);
            {
                QPainter p(&svg);
                PaintBare(p, figure);
            }
            benchmark::DoNotOptimize(bytes);
        });
}
BENCHMARK(BM_ExportKS2_Svg)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ExportKS2_Pdf(benchmark::State& state) {
    const TFigure& figure = *TheDrawing().figure;
    bench::RunBeside(
        state, [&] { benchmark::DoNotOptimize(FigurePdf(figure)); },
        [&] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&buffer);
            pdf.setResolution(1200);
            pdf.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            {
                QPainter p(&pdf);
                const double scale = 12.0 / 2.54 * 1200 / figure.size().width();
                p.translate((pdf.width() - figure.size().width() * scale) / 2,
                            (pdf.height() - figure.size().height() * scale) / 2);
                p.scale(scale, scale);
                PaintBare(p, figure);
            }
            benchmark::DoNotOptimize(bytes);
        });
}
BENCHMARK(BM_ExportKS2_Pdf)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
