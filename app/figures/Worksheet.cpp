/*
 * Builds a two-page A4 PDF, exercise first and solution second, from the fields of a main window.
 * FillFields runs the window's own drawing so that the result fields are filled; ValuesOf and
 * Shown then read them, and the worksheet functions turn them into scenes and lines of text.
 * SheetPainter measures both pages before it draws either, so that a text too long ends in a
 * refusal and not in half a document. The work moves bars and rewrites fields of the window it is
 * given, so TwinOf supplies a second window with the same values. WriteWorksheet is the command
 * line's way in.
 */
#include "app/figures/Worksheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/TForm1.h"
#include "app/figures/FigureCaption.h"
#include "app/figures/FigureFile.h"
#include "app/figures/FigureFormats.h"
#include "app/figures/PaperDiagram.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "components/singedit/TSingEdit.h"
#include "logic/numeric/Extended.h"
#include "logic/physics/KCalculus.h"
#include "logic/physics/TwinJourney.h"
#include "logic/text/FixedWidthText.h"
#include "logic/worksheet/SheetFit.h"
#include "platform/MessageDlg.h"
#include "platform/RegionalSettings.h"
#include "platform/ScrollBar.h"
#include "platform/SystemShell.h"
#include "ui_AdditionBox.h"
#include "ui_Form1.h"
#include "ui_ZwillingeBox.h"

namespace {

using worksheet::Kind;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Takes the text and not Number(), so that the sheet prints the same digits as the window shows.
std::string Shown(const TSingEdit* field) { return field->text().trimmed().toStdString(); }

// A value as a number field writes it.
std::string FieldText(float value) { return NumberFieldText(value); }

// One page: a title, lines above the diagram, the diagram, lines under it,
// the footnote at the foot of the text area.
struct Sheet {
    QString title;
    QStringList head;
    worksheet::Scene scene;
    QStringList lines;
    // A factor on the line's own wrapped height, so a question of two rows gets twice the room of
    // one row. It is the gap wished for; fittedGap decides what is drawn.
    qreal lineGap = 1.0;  // lines of room after each of `lines`
};

// Lays out sheets in the dots of the paper. Measuring (fittedGap, linesTop, height) and drawing
// (paint, text) must use the same fonts and distances, or a sheet found to fit would run into the
// footnote. It keeps a reference to the painter, which must outlive it.
class SheetPainter {
  public:
    SheetPainter(QPainter& p, const QRectF& paper, double dpi, const QString& family,
                 bool timeUpwards)
        : p_(p), area_(PageTextArea(paper, dpi)), dpi_(dpi), family_(family) {
        diagram_.timeUpwards = timeUpwards;
        diagram_.dotsPerInch = dpi;
        diagram_.family = family;
    }

    // The room after each of the sheet's lines with which its text ends
    // above the footnote, or none where it cannot.
    std::optional<double> fittedGap(const Sheet& sheet) {
        std::vector<double> heights;
        for (const QString& line : sheet.lines) heights.push_back(height(line, 11, false));
        // The last argument is the fixed millimetre that paint adds after each line; change both
        // together.
        return worksheet::FittedLineGap(heights, linesTop(sheet), footnoteTop(), sheet.lineGap,
                                        mm(1));
    }

    // Draws the sheet with the room `gap` after each of its lines.
    void paint(const Sheet& sheet, double gap) {
        qreal y = headTop(sheet, true);
        const QRectF square = diagram_.squareAt(area_.left(), area_.right(), y);
        diagram_.paint(p_, square, sheet.scene);
        y += diagram_.heightDots() + mm(2);
        for (const QString& line : sheet.lines) {
            const qreal after = text(line, 11, false, y);
            y = after + (after - y) * gap + mm(1);
        }
        // The unit of length, at the foot of the page.
        QFont small = footnoteFont();
        p_.setFont(small);
        // Metrics for the painter's device, since those of the screen would be in other dots than
        // the page's.
        const QFontMetricsF fm(small, p_.device());
        p_.setPen(Qt::black);
        // The point given is the baseline, so the descent is taken off to keep the letters' tails
        // inside the text area. footnoteTop reckons from the same baseline.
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
    QFont footnoteFont() const { return font(9.5, false); }
    qreal footnoteTop() {
        const QFontMetricsF fm(footnoteFont(), p_.device());
        return area_.bottom() - fm.descent() - fm.ascent();
    }
    // The title and the lines above the diagram, drawn where `draw`; returns
    // the diagram's top.
    qreal headTop(const Sheet& sheet, bool draw) {
        // One path for measuring and drawing: either way the result is the line's bottom, so
        // headTop returns the same top for the diagram whether or not it draws.
        const auto line = [&](const QString& s, double points, bool bold, qreal y) {
            return draw ? text(s, points, bold, y) : y + height(s, points, bold);
        };
        qreal y = line(sheet.title, 16, true, area_.top()) + mm(3);
        for (const QString& s : sheet.head) y = line(s, 11, false, y) + mm(2);
        return y;
    }
    qreal linesTop(const Sheet& sheet) {
        // The same 2 mm under the diagram as in paint.
        return headTop(sheet, false) + diagram_.heightDots() + mm(2);
    }
    // The height of `s` wrapped across the text width, as `text` draws it.
    qreal height(const QString& s, double points, bool bold) {
        // boundingRect measures in the painter's current font, so this must come first. The font
        // stays set afterwards; paint sets the footnote's font itself for that reason.
        p_.setFont(font(points, bold));
        return p_
            .boundingRect(QRectF(area_.left(), area_.top(), area_.width(), area_.height()),
                          Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, s)
            .height();
    }
    // Draws `s` from `y` down across the text width, wrapped; returns its bottom.
    qreal text(const QString& s, double points, bool bold, qreal y) {
        p_.setFont(font(points, bold));
        p_.setPen(Qt::black);
        QRectF used;
        p_.drawText(QRectF(area_.left(), y, area_.width(), area_.bottom() - y),
                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, s, &used);
        // The bottom of the text as wrapped, not of the rectangle offered to it, which reaches
        // down to the end of the text area.
        return used.bottom();
    }

    QPainter& p_;
    QRectF area_;
    double dpi_;
    QString family_;
    PaperDiagram diagram_;
};

// The values of the sheet as the window's fields hold them.
worksheet::SheetValues ValuesOf(TForm1& form) {
    const Ui::TForm1& ui = *form.ui();
    worksheet::SheetValues values{ui.vEDit->Number(), ui.lumiquotEdit->Number(), ui.TEDit->Number(),
                                  0.0f};
    // Without an addition box there is no field to read, and u and k2 keep their initial values.
    if (const TAdditionBox* box = form.Teaching()->Addition()->Box()) {
        values.u = box->ui()->uEdit->Number();
        values.k2 = box->ui()->k2Edit->Number();
    }
    return values;
}

// Draws the window's drawing of `kind`, which fills the fields the solutions
// give; its warnings are not shown.
void FillFields(TForm1& form, Kind kind) {
    Ui::TForm1& ui = *form.ui();
    // The caller's sink is put back at the end, so every case must leave the switch by break; a
    // return in between would leave the window's messages silenced.
    const MessageSink kept = CurrentMessageSink();
    SetMessageSink([](const QString&, TMsgDlgType) { return mrOk; });
    switch (kind) {
        case Kind::Zeichne: {
            // Stepping is off during the click and then set back to the user's choice.
            const bool stepping = ui.Schrittweise1->isChecked();
            ui.Schrittweise1->setChecked(false);
            ui.BitBtn1->click();
            ui.Schrittweise1->setChecked(stepping);
            break;
        }
        case Kind::KS2:
            ui.KS2Btn->click();
            break;
        case Kind::Zwillinge:
            form.Teaching()->Twins()->DrawJourney();
            break;
        case Kind::Addition:
            form.Teaching()->Addition()->DrawDreistein();
            break;
    }
    SetMessageSink(kept);
}

// The solutions of `kind` from the fields (and, where no field shows a
// value, from the same computation written as a field writes it).
QStringList Solutions(TForm1& form, Kind kind, const worksheet::SheetValues& values,
                      const std::vector<worksheet::Ks2Event>& events) {
    const Ui::TForm1& ui = *form.ui();
    std::vector<std::string> lines;
    switch (kind) {
        case Kind::Zeichne:
            lines = worksheet::ZeichneSolutions({Shown(ui.lumiquotEdit), Shown(ui.t_Zweistein),
                                                 Shown(ui.xEinsteinEdit), Shown(ui.tEinsteinEdit),
                                                 Shown(ui.T_R_Edit)});
            break;
        case Kind::Zwillinge: {
            // The box is used without a test for null, so it must exist by now. WorksheetPdf calls
            // FillFields for the same kind before it comes here.
            const Ui::TZwillingeBox& box = *form.Teaching()->Twins()->Box()->ui();
            const teaching::TwinJourney j =
                teaching::TwinJourneyOf(values.T, values.v, values.k, worksheet::kSheetEnd);
            // Einstein's time less Zweistein's: 10 and 8 give 2. The difference is taken in
            // Extended and rounded to float once, before it is written as a field's text.
            const float younger = static_cast<float>(Extended(box.ZwillingeEinsteinEdit->Number()) -
                                                     box.ZwillingeZweisteinEdit->Number());
            lines = worksheet::ZwillingeSolutions(
                {Shown(ui.lumiquotEdit), FieldText(j.turn.place), FieldText(j.turn.time),
                 Shown(box.ZwillingeZweisteinEdit), Shown(box.ZwillingeEinsteinEdit),
                 Shown(box.ZwillingeVerhaeltnisEdit), FieldText(younger)});
            break;
        }
        case Kind::Addition: {
            const Ui::TAdditionBox& box = *form.Teaching()->Addition()->Box()->ui();
            lines = worksheet::AdditionSolutions(
                {Shown(ui.lumiquotEdit), FieldText(kcalc::DopplerFromSpeed(values.u)),
                 Shown(box.k3Edit), Shown(box.wEdit), Shown(box.DreisteinEmpfaengtEdit)});
            break;
        }
        case Kind::KS2:
            // This kind reads no fields here; its answers come from the events that the questions
            // were made from.
            lines = worksheet::Ks2Solutions(events);
            break;
    }
    QStringList out;
    for (const std::string& s : lines) out << Q(s);
    return out;
}

// Each event carries its S' coordinates twice: as the crossing gives them, and as field text
// worked out by the Lorentz transformation from its place and time in S. Empty where there are no
// crossings for v.
std::vector<worksheet::Ks2Event> Ks2EventsOf(float v) {
    std::vector<worksheet::Ks2Event> out;
    if (const auto crossings = worksheet::Ks2Crossings(v))
        for (const worksheet::Crossing& c : *crossings) {
            const kcalc::Primed primed = kcalc::Lorentz(v, c.inS.place, c.inS.time);
            out.push_back({c.name, FieldText(c.inS.time), FieldText(c.inS.place), c.tPrimed,
                           c.xPrimed, FieldText(primed.t), FieldText(primed.x)});
        }
    return out;
}

}  // namespace

// Returns either the bytes or a refusal in German, with the other one empty; callers test the
// refusal. The form's fields, and for group B its v bar, are left changed.
WorksheetResult WorksheetPdf(TForm1& form, const WorksheetChoice& choice) {
    const Kind kind = choice.kind;
    Ui::TForm1& ui = *form.ui();
    FillFields(form, kind);
    if (choice.group == 'B') {
        // Other values of the same difficulty: v moved on its bar, as far as
        // the sheet still fits.
        const int a = ui.vScroll->value();
        // Each trial moves the real bar, so that ValuesOf reads the candidate from the window's
        // own fields. The search leaves the bar at the last position tried, hence the setValue
        // after it, which goes back to a if nothing was found.
        const auto b = worksheet::GroupBPosition(a, [&](int position) {
            ui.vScroll->setValue(position);
            return !worksheet::SheetRefusal(kind, ValuesOf(form));
        });
        ui.vScroll->setValue(b.value_or(a));
        if (!b)
            return {{},
                    QStringLiteral("Das Arbeitsblatt wird nicht geschrieben: Für Gruppe B gibt "
                                   "es zu diesen Werten keine passenden anderen Werte von v.")};
        // The result fields still belong to the first v, so the drawing is run again for the new
        // one.
        FillFields(form, kind);
    }
    const worksheet::SheetValues values = ValuesOf(form);
    if (const auto refusal = worksheet::SheetRefusal(kind, values)) return {{}, Q(*refusal)};

    QByteArray bytes;
    // The buffer writes into bytes, the PDF into the buffer and the painter into the PDF, so they
    // are declared in this order and destroyed in the reverse.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // Page size and resolution must be set before the painter begins and before the paper's width
    // and height are read below.
    SetUpA4Pdf(pdf, Q(worksheet::Title(kind, false, choice.group)));
    QPainter p(&pdf);
    const QRectF paper(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
    SheetPainter sheets(p, paper, pdf.resolution(), FigureCaptionFont(form).family(),
                        form.TimeUpwards());

    worksheet::Given given{Shown(ui.vEDit), Shown(ui.TEDit), ""};
    if (const TAdditionBox* box = form.Teaching()->Addition()->Box())
        given.u = Shown(box->ui()->uEdit);
    const QString givenLine = Q(worksheet::GivenLine(kind, given));
    // Worked out once, so that questions and solutions speak of the same events.
    const std::vector<worksheet::Ks2Event> events =
        kind == Kind::KS2 ? Ks2EventsOf(values.v) : std::vector<worksheet::Ks2Event>{};

    Sheet exercise, solution;
    exercise.title = Q(worksheet::Title(kind, false, choice.group));
    solution.title = Q(worksheet::Title(kind, true, choice.group));
    exercise.head = {Q(worksheet::NameLine()), givenLine, Q(worksheet::Task(kind))};
    solution.head = {givenLine};
    exercise.scene = worksheet::SceneOf(kind, values, false);
    solution.scene = worksheet::SceneOf(kind, values, true);
    const std::vector<std::string> questions = kind == Kind::KS2
                                                   ? worksheet::Ks2Questions(events, choice.hints)
                                                   : worksheet::Questions(kind, choice.hints);
    for (const std::string& q : questions) exercise.lines << Q(q);
    exercise.lineGap = kind == Kind::KS2 ? 0.6 : 1.0;
    solution.lines = Solutions(form, kind, values, events);
    solution.lineGap = 0.2;

    // Less room for the answers where the questions would run into the
    // footnote; a sheet whose text does not fit even so is refused.
    const std::optional<double> exerciseGap = sheets.fittedGap(exercise);
    const std::optional<double> solutionGap = sheets.fittedGap(solution);
    if (!exerciseGap || !solutionGap) {
        p.end();
        return {{}, Q(worksheet::TextTooLongRefusal())};
    }
    sheets.paint(exercise, *exerciseGap);
    pdf.newPage();
    sheets.paint(solution, *solutionGap);
    // Ending the painter completes the PDF in the buffer; bytes taken earlier would lack its end.
    p.end();
    return {bytes, {}};
}

TForm1* TwinOf(const TForm1& window) {
    TForm1* twin = window.MakeTwin();
    const Ui::TForm1& from = *window.ui();
    Ui::TForm1& to = *twin->ui();
    // Bars first, texts after: moving a bar can rewrite its field, and the text copied last is
    // what counts, also for a typed value that lies between two positions of the bar.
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
    // A position not given on the command line leaves its bar where it stands.
    if (request.vPosition) ui.vScroll->MoveTo(*request.vPosition);
    if (request.kPosition) ui.kScroll->MoveTo(*request.kPosition);
    if (request.tPosition) ui.TScroll->MoveTo(*request.tPosition);
    if (request.uPosition) form.Teaching()->Addition()->SetUPosition(*request.uPosition);
    SetMessageSink([programName](const QString& msg, TMsgDlgType) {
        QString line = msg;
        // The pair goes first, or each line break of two characters would become two spaces.
        line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        line.replace(QChar(13), QChar(' '));
        line.replace(QChar(10), QChar(' '));
        systemshell::Print(stderr,
                           std::string(programName) + ": Warnung: " + line.toStdString() + "\n");
        return mrOk;
    });
    const WorksheetResult sheet = WorksheetPdf(form, {request.kind, request.hints, request.group});
    // The sink holds the bare pointer programName, so it is taken out before this function
    // returns.
    SetMessageSink({});
    if (!sheet.refusal.isEmpty()) {
        systemshell::Print(stderr,
                           std::string(programName) + ": " + sheet.refusal.toStdString() + "\n");
        return 2;
    }
    // A value here means failure, and its German text goes into the message. Like a refusal, it
    // gives status 2.
    if (const auto error = WriteFigureFile(QString::fromStdString(request.file), sheet.pdf)) {
        systemshell::Print(
            stderr, std::string(programName) + ": " + request.file +
                        " kann nicht geschrieben werden: " + error->german.toStdString() + "\n");
        return 2;
    }
    return 0;
}
