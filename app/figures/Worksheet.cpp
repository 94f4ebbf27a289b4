#include "app/figures/Worksheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <memory>

#include "app/TForm1.h"
#include "app/figures/Figure.h"
#include "app/figures/FigureCaption.h"
#include "app/figures/FigureFile.h"
#include "app/figures/FigureFormats.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "logic/physics/KCalculus.h"
#include "logic/text/ReadoutText.h"
#include "platform/MessageDlg.h"
#include "platform/RegionalSettings.h"
#include "platform/ScrollBar.h"
#include "ui_AdditionBox.h"
#include "ui_Form1.h"
#include "ui_ZwillingeBox.h"

namespace {

constexpr double kDiagramWidthMm = 120.0;  // leaves room for the questions

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Shown(const TSingEdit* field) { return field->text().trimmed(); }

// An event marked in the diagram: its letter and its pixel in the picture.
struct Mark {
    QChar letter;
    QPointF pixel;
};

// One page: a title, lines above the diagram, the diagram with its marks,
// lines under it, the footnote at the foot of the text area.
struct Sheet {
    QString title;
    QStringList head;
    std::vector<Mark> marks;
    QStringList lines;
    qreal lineGap = 1.0;  // lines of room after each of `lines`
};

class SheetPainter {
  public:
    SheetPainter(QPainter& p, const QRectF& paper, double dpi, const QString& family)
        : p_(p), area_(PageTextArea(paper, dpi)), dpi_(dpi), family_(family) {}

    void paint(const Sheet& sheet, const TFigure& figure) {
        qreal y = area_.top();
        y = text(sheet.title, 16, true, y) + mm(3);
        for (const QString& line : sheet.head) y = text(line, 11, false, y) + mm(2);
        y += mm(2);
        // The diagram: 120 mm wide, centred.
        const QSize size = figure.size();
        const qreal width = mm(kDiagramWidthMm);
        const QRectF place(area_.center().x() - width / 2, y, width,
                           width * size.height() / size.width());
        PaintFigureInto(p_, place, figure);
        paintMarks(sheet.marks, figure, place);
        y = place.bottom() + mm(4);
        for (const QString& line : sheet.lines) {
            const qreal after = text(line, 11, false, y);
            y = after + (after - y) * sheet.lineGap + mm(1);
        }
        // The unit of length, at the foot of the page.
        QFont small = font(9.5, false);
        p_.setFont(small);
        const QFontMetricsF fm(small, p_.device());
        p_.drawText(QPointF(area_.left(), area_.bottom() - fm.descent()),
                    QString::fromLatin1(worksheet::kFootnote));
    }

  private:
    qreal mm(double v) const { return v / 25.4 * dpi_; }
    QFont font(double points, bool bold) const {
        QFont f(family_);
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    }
    // Draws `s` from `y` down across the text width, wrapped; returns its bottom.
    qreal text(const QString& s, double points, bool bold, qreal y) {
        p_.setFont(font(points, bold));
        p_.setPen(Qt::black);
        QRectF used;
        p_.drawText(QRectF(area_.left(), y, area_.width(), area_.bottom() - y),
                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, s, &used);
        return used.bottom();
    }
    void paintMarks(const std::vector<Mark>& marks, const TFigure& figure, const QRectF& place) {
        const qreal k = place.width() / figure.size().width();
        const QPointF origin = place.topLeft() + QPointF(figure.pictureOrigin()) * k;
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, true);
        QFont letter = font(12, true);
        p_.setFont(letter);
        for (const Mark& m : marks) {
            const QPointF at = origin + m.pixel * k;
            p_.setPen(QPen(Qt::black, mm(0.3)));
            p_.setBrush(Qt::black);
            p_.drawEllipse(at, mm(0.9), mm(0.9));
            p_.drawText(at + QPointF(mm(1.5), -mm(1.5)), QString(m.letter));
        }
        p_.restore();
    }

    QPainter& p_;
    QRectF area_;
    double dpi_;
    QString family_;
};

void Press(QPushButton* button, int times) {
    for (int i = 0; i < times; ++i) button->click();
}

// The readout's text of an event, in S or (primed) in S'.
QString Readout(float t, float x, bool primed) {
    const Utf8Char sep = DecimalSeparatorUtf8();
    char text[kEventReadoutMax + 2 * sizeof sep.bytes];
    const char* end = WriteEventReadout(text, t, x, primed, sep.view());
    return QString::fromUtf8(text, end - text);
}

}  // namespace

QByteArray WorksheetPdf(TForm1& form, worksheet::Kind kind) {
    Ui::TForm1& ui = *form.ui();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    SetUpA4Pdf(pdf, Q(worksheet::Title(kind, false)));
    QPainter p(&pdf);
    const QRectF paper(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
    SheetPainter sheets(p, paper, pdf.resolution(), FigureCaptionFont(form).family());

    Sheet exercise, solution;
    exercise.title = Q(worksheet::Title(kind, false));
    solution.title = Q(worksheet::Title(kind, true));
    const QString given =
        Q(worksheet::GivenLine(kind, Shown(ui.vEDit).toStdString(), Shown(ui.TEDit).toStdString()));
    exercise.head = {Q(worksheet::NameLine()), given, Q(worksheet::Task(kind))};
    solution.head = {given};

    if (kind == worksheet::Kind::Zeichne) {
        // Up to Einstein's flash, then the whole construction, as the
        // window's steps show them.
        const bool stepping = ui.Schrittweise1->isChecked();
        ui.Schrittweise1->setChecked(true);
        Press(ui.BitBtn1, 2);
        for (const std::string& q : worksheet::ZeichneQuestions()) exercise.lines << Q(q);
        exercise.lineGap = 1.2;
        sheets.paint(exercise, FigureOf(form, false, FigureTarget::Image));
        pdf.newPage();
        Press(ui.BitBtn1, 3);
        worksheet::ZeichneResults r;
        r.tZweistein = Shown(ui.t_Zweistein).toStdString();
        r.xReflection = Shown(ui.xEinsteinEdit).toStdString();
        r.tReflection = Shown(ui.tEinsteinEdit).toStdString();
        r.tEcho = Shown(ui.T_R_Edit).toStdString();
        r.k = Shown(ui.lumiquotEdit).toStdString();
        for (const std::string& s : worksheet::ZeichneSolutions(r)) solution.lines << Q(s);
        sheets.paint(solution, FigureOf(form, false, FigureTarget::Image));
        ui.Schrittweise1->setChecked(stepping);
    } else if (kind == worksheet::Kind::Zwillinge) {
        // The frame and Einstein's world line, then the journey.
        ui.KSBtn->click();
        for (const std::string& q : worksheet::ZwillingeQuestions()) exercise.lines << Q(q);
        exercise.lineGap = 1.2;
        sheets.paint(exercise, FigureOf(form, false, FigureTarget::Image));
        pdf.newPage();
        TwinView* twins = form.Teaching()->Twins();
        twins->DrawJourney();
        const Ui::TZwillingeBox& box = *twins->Box()->ui();
        worksheet::TwinResults r;
        r.k = Shown(ui.lumiquotEdit).toStdString();
        r.zweisteinAge = Shown(box.ZwillingeZweisteinEdit).toStdString();
        r.einsteinAge = Shown(box.ZwillingeEinsteinEdit).toStdString();
        r.ratio = Shown(box.ZwillingeVerhaeltnisEdit).toStdString();
        for (const std::string& s : worksheet::ZwillingeSolutions(r)) solution.lines << Q(s);
        sheets.paint(solution, FigureOf(form, false, FigureTarget::Image));
    } else if (kind == worksheet::Kind::Addition) {
        // Einstein's and Zweistein's world lines (kept), then Dreistein's and
        // the relayed flash, which gives u and the results.
        ui.W2Btn->click();
        const TCanvas worldLines = ui.MinKS->Canvas();
        AdditionView* addition = form.Teaching()->Addition();
        addition->DrawDreistein();
        const Ui::TAdditionBox& box = *addition->Box()->ui();
        const QString givenU = Q(worksheet::AdditionGivenLine(Shown(ui.vEDit).toStdString(),
                                                              Shown(box.uEdit).toStdString(),
                                                              Shown(ui.TEDit).toStdString()));
        exercise.head = {Q(worksheet::NameLine()), givenU, Q(worksheet::Task(kind))};
        solution.head = {givenU};
        for (const std::string& q : worksheet::AdditionQuestions()) exercise.lines << Q(q);
        exercise.lineGap = 1.2;
        sheets.paint(exercise, TFigure(worldLines, FigureLabelsOf(form, false, FigureTarget::Image),
                                       FigureCaptionFont(form)));
        pdf.newPage();
        worksheet::AdditionResults r;
        r.w = Shown(box.wEdit).toStdString();
        r.k3 = Shown(box.k3Edit).toStdString();
        r.reception = Shown(box.DreisteinEmpfaengtEdit).toStdString();
        for (const std::string& s : worksheet::AdditionSolutions(r)) solution.lines << Q(s);
        sheets.paint(solution, FigureOf(form, false, FigureTarget::Image));
    } else {
        ui.KS2Btn->click();
        const float v = ui.vEDit->Number();
        const KsMapping& m = ui.MinKS->Mapping();
        const int height = ui.MinKS->Height();
        std::array<std::string, 3> inS, inPrimed;
        std::vector<Mark> marks;
        const auto events = worksheet::Ks2Events();
        for (std::size_t i = 0; i < events.size(); ++i) {
            const worksheet::Event& e = events[i];
            const float across = form.TimeUpwards() ? e.place : e.time;
            const float up = form.TimeUpwards() ? e.time : e.place;
            marks.push_back({QChar(e.name), QPointF(m.PixelX(m.NormX(across)) + 0.5,
                                                    m.PixelY(m.NormY(up), height) + 0.5)});
            inS[i] = Readout(e.time, e.place, false).toStdString();
            const kcalc::Primed primed = kcalc::Lorentz(v, e.place, e.time);
            inPrimed[i] = Readout(primed.t, primed.x, true).toStdString();
        }
        exercise.marks = solution.marks = marks;
        for (const std::string& q : worksheet::Ks2Questions(inS)) exercise.lines << Q(q);
        exercise.lineGap = 1.0;
        const TFigure figure = FigureOf(form, false, FigureTarget::Image);
        sheets.paint(exercise, figure);
        pdf.newPage();
        for (const std::string& s : worksheet::Ks2Solutions(inS, inPrimed)) solution.lines << Q(s);
        sheets.paint(solution, figure);
    }
    p.end();
    return bytes;
}

TForm1* TwinOf(const TForm1& window) {
    TForm1* twin = window.MakeTwin();
    const Ui::TForm1& from = *window.ui();
    Ui::TForm1& to = *twin->ui();
    to.vScroll->setValue(from.vScroll->value());
    to.kScroll->setValue(from.kScroll->value());
    to.TScroll->setValue(from.TScroll->value());
    // The fields are what the drawings read: as the window shows them.
    to.vEDit->setText(from.vEDit->text());
    to.lumiquotEdit->setText(from.lumiquotEdit->text());
    to.TEDit->setText(from.TEDit->text());
    // Dreistein's u, where the window has chosen one.
    if (const TAdditionBox* box = window.Teaching()->Addition()->Box())
        twin->Teaching()->Addition()->SetUPosition(box->ui()->uScroll->value());
    return twin;
}

int WriteWorksheet(TForm1& form, const WorksheetRequest& request, const char* programName) {
    Ui::TForm1& ui = *form.ui();
    if (request.vPosition) ui.vScroll->MoveTo(*request.vPosition);
    if (request.kPosition) ui.kScroll->MoveTo(*request.kPosition);
    if (request.tPosition) ui.TScroll->MoveTo(*request.tPosition);
    if (request.uPosition) form.Teaching()->Addition()->SetUPosition(*request.uPosition);
    SetMessageSink([programName](const QString& msg, TMsgDlgType) {
        QString line = msg;
        line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        line.replace(QChar(13), QChar(' '));
        line.replace(QChar(10), QChar(' '));
        std::fprintf(stderr, "%s: Warnung: %s\n", programName, line.toUtf8().constData());
        return mrOk;
    });
    const QByteArray bytes = WorksheetPdf(form, request.kind);
    SetMessageSink({});
    if (const auto error = WriteFigureFile(QString::fromStdString(request.file), bytes)) {
        std::fprintf(stderr, "%s: %s kann nicht geschrieben werden: %s\n", programName,
                     request.file.c_str(), error->german.toUtf8().constData());
        return 2;
    }
    return 0;
}
