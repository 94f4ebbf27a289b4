/*
 * Composes the texts around a figure from what the form shows at the moment of the call; nothing
 * is kept between calls. FigureLabelsOf() gathers them: the axis names in every case, and with a
 * caption also the title from FigureTitleOf() and the lines from FigureCaptionOf(). Values are
 * taken as the fields' text, not computed anew, so the caption agrees with the window. Only a page
 * gets its caption lines typeset anew and a footnote added.
 */
#include "app/figures/FigureCaption.h"

#include "app/TForm1.h"
#include "app/figures/Figure.h"
#include "app/steps/StepDrawing.h"
#include "app/teaching/TeachingViews.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "logic/text/PrintedNumber.h"
#include "ui_Form1.h"

namespace {

// A field's text without the blanks that pad it to its width.
QString Shown(const TSingEdit* field) { return field->text().trimmed(); }

// Whether a result field has something to tell: a warning leaves it at zero,
// a drawing step by step leaves it empty until its step.
bool Told(const TSingEdit* field) { return !Shown(field).isEmpty() && field->Number() != 0.0f; }

// "2.0000" as "2,0": the interval on its grid of tenths, with a decimal comma.
QString Tenths(const QString& text) {
    // Cuts after the first decimal without rounding: "2.3750" gives "2,3". Without a point, "2"
    // gives "2,0"; with nothing after the point, "2." is padded to "2,0" as well.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) return text + QStringLiteral(",0");
    return text.left(point) + QLatin1Char(',') + text.mid(point + 1, 1).leftJustified(1, '0');
}

}  // namespace

QString FigureTitleOf(const TForm1& form) {
    QString title = form.TimeUpwards() ? QStringLiteral("Lumiquot (Zeit nach oben)")
                                       : QStringLiteral("Lumiquot (Zeit nach rechts)");
    QString drawing;
    // Without a drawing the name stays empty, and the title then ends after the direction of time,
    // with no dash. A new drawing needs a case here to be named in the title.
    switch (form.LastDrawing()) {
        case TForm1::Drawing::None:
            break;
        case TForm1::Drawing::KS:
            drawing = QStringLiteral("Koordinatensystem (S)");
            break;
        case TForm1::Drawing::W2:
            drawing = QStringLiteral("Weltlinie von Zweistein");
            break;
        case TForm1::Drawing::Zeichne:
            drawing = form.Teaching() && form.Teaching()->FlashTrainShown()
                          ? QStringLiteral("Blitzfolge")
                          : QStringLiteral("Lichtblitz-Konstruktion");
            break;
        case TForm1::Drawing::GleichZeit:
            drawing = QStringLiteral("Linien gleicher Zeit (S')");
            break;
        case TForm1::Drawing::GleichOrt:
            drawing = QStringLiteral("Linien gleichen Ortes (S')");
            break;
        case TForm1::Drawing::KS2:
            drawing = QStringLiteral("S'-Koordinatensystem");
            break;
        case TForm1::Drawing::Zwillinge:
            drawing = QStringLiteral("Zwillingsparadoxon");
            break;
        case TForm1::Drawing::Addition:
            drawing = QStringLiteral("Geschwindigkeitsaddition");
            break;
    }
    if (!drawing.isEmpty()) title += QStringLiteral(" – ") + drawing;
    return title;
}

// The first line with v and k is present in every case; the others depend on the last drawing, the
// results and the lesson. The three result lines belong to Zeichne alone, whereas the lesson's
// results and the flash train are added whatever the last drawing was. Teaching() and Steps() may
// be null and are tested before use.
QStringList FigureCaptionOf(const TForm1& form) {
    const Ui::TForm1& ui = *form.ui();
    const QString gap = QStringLiteral("   ");
    const TForm1::Drawing drawing = form.LastDrawing();
    const bool zeichne = drawing == TForm1::Drawing::Zeichne;
    // The drawings with Einstein's flash at T.
    const bool flash = zeichne || drawing == TForm1::Drawing::None ||
                       drawing == TForm1::Drawing::Zwillinge ||
                       drawing == TForm1::Drawing::Addition;
    QStringList lines;
    QString values = QStringLiteral("v = ") + Shown(ui.vEDit) + gap + QStringLiteral("k = ") +
                     Shown(ui.lumiquotEdit);
    // T is given after Zeichne, Zwillinge and Addition and before any drawing; it is left out
    // after KS, W2, GleichZeit, GleichOrt and KS2.
    if (flash) values += gap + QStringLiteral("T = ") + Shown(ui.TEDit) + QStringLiteral(" s");
    lines << values;
    if (zeichne && Told(ui.t_Zweistein))
        lines << QStringLiteral("Zweistein empfängt (nach seiner Uhr): ") + Shown(ui.t_Zweistein) +
                     QStringLiteral(" s");
    // One field other than zero is enough, because a reflection can lie at x = 0 or t = 0: x
    // "0.0000" with t "2.0000" still gives the line, with both values.
    if (zeichne && (Told(ui.xEinsteinEdit) || Told(ui.tEinsteinEdit)))
        lines << QStringLiteral("Reflexion: x = ") + Shown(ui.xEinsteinEdit) +
                     QStringLiteral(" Ls, t = ") + Shown(ui.tEinsteinEdit) + QStringLiteral(" s");
    if (zeichne && Told(ui.T_R_Edit))
        lines << QStringLiteral("Einstein empfängt: ") + Shown(ui.T_R_Edit) + QStringLiteral(" s");
    if (form.Teaching()) {
        const QString results = form.Teaching()->ResultsLine(form.LastLesson());
        if (!results.isEmpty()) lines << results;
    }
    // A train of flashes shows with the construction's last step.
    if (form.Teaching() && form.Teaching()->FlashTrainShown() &&
        !(form.Steps() && form.Steps()->Hiding()))
        lines << QStringLiteral("Blitzfolge: Einstein sendet im Abstand T = ") +
                     Tenths(Shown(ui.TEDit)) + QStringLiteral(" s einen Lichtblitz");
    return lines;
}

FigureLabels FigureLabelsOf(const TForm1& form, bool withCaption, FigureTarget target) {
    FigureLabels labels;
    const QString time = QStringLiteral("t in s");
    const QString place = QStringLiteral("x in Ls");
    labels.verticalAxis = form.TimeUpwards() ? time : place;
    labels.horizontalAxis = form.TimeUpwards() ? place : time;
    // A column of the unstretched picture. TFigure's constructor multiplies it by the horizontal
    // stretch, so it must not be scaled here as well.
    labels.horizontalAxisEnd = form.ui()->MinKS->Mapping().PixelX(1.0f);
    // Without a caption the title, caption and footnote stay empty, on a page too, and TFigure
    // reserves no room for empty texts.
    if (!withCaption) return labels;
    labels.title = FigureTitleOf(form);
    labels.caption = FigureCaptionOf(form);
    // Only the caption lines are converted; the title and the axis names stay as they are. The
    // passage through std::string is in UTF-8 both ways, which keeps umlauts intact.
    if (target == FigureTarget::Page) {
        // Printed matter: German typesetting of the fields' numbers (the
        // window and its images keep the point).
        for (QString& line : labels.caption)
            line = QString::fromStdString(printed::Line(line.toStdString()));
        labels.footnote = QStringLiteral("Ls = Lichtsekunde");
    }
    return labels;
}

// This is the size TFigure starts from: it may go down from 13 to 10 to fit the picture, and it
// sets the title two pixels larger, so 15 at first. The size must be given in pixels, because
// TFigure reads pixelSize().
QFont FigureCaptionFont(const TForm1& form) {
    QFont font = form.ui()->MinKS->font();
    font.setBold(false);
    font.setPixelSize(13);
    return font;
}

TFigure FigureOf(const TForm1& form, bool withCaption, FigureTarget target, bool equalScale) {
    return TFigure(form.ui()->MinKS->Canvas(), FigureLabelsOf(form, withCaption, target),
                   FigureCaptionFont(form),
                   equalScale ? EqualScaleOf(form.ui()->MinKS->Mapping()) : AxisScale{});
}
