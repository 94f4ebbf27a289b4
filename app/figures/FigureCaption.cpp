#include "app/figures/FigureCaption.h"

#include "app/TForm1.h"
#include "app/teaching/TeachingViews.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "ui_Form1.h"

namespace {

// A field's text without the blanks that pad it to its width.
QString Shown(const TSingEdit* field) { return field->text().trimmed(); }

}  // namespace

QStringList FigureCaptionOf(const TForm1& form) {
    const Ui::TForm1& ui = *form.ui();
    const QString gap = QStringLiteral("   ");
    QStringList lines;
    lines << QStringLiteral("v = ") + Shown(ui.vEDit) + gap + QStringLiteral("k = ") +
                 Shown(ui.lumiquotEdit) + gap + QStringLiteral("T = ") + Shown(ui.TEDit);
    if (form.LastDrawing() == TForm1::Drawing::Zeichne)
        lines << QStringLiteral("Zweistein empfängt: ") + Shown(ui.t_Zweistein) + gap +
                     QStringLiteral("Reflexion: x = ") + Shown(ui.xEinsteinEdit) +
                     QStringLiteral(", t = ") + Shown(ui.tEinsteinEdit) + gap +
                     QStringLiteral("Einstein empfängt: ") + Shown(ui.T_R_Edit);
    if (form.Teaching()) {
        const QString results = form.Teaching()->ResultsLine(form.LastDrawing());
        if (!results.isEmpty()) lines << results;
    }
    if (form.Teaching() && form.Teaching()->FlashTrainShown())
        lines << QStringLiteral("Blitzfolge: Einstein sendet alle T einen Lichtblitz");
    return lines;
}

QFont FigureCaptionFont(const TForm1& form) {
    QFont font = form.ui()->MinKS->font();
    font.setBold(false);
    font.setPixelSize(13);
    return font;
}
