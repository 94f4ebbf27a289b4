/*
 * Carries out one parsed export request on a main window. It moves the scroll bars, triggers the
 * requested drawing, takes the figure from the form and writes the encoded bytes. The order
 * matters: the drawing uses the positions set before it, and the figure shows what was drawn last.
 */
#include "app/figures/CommandLineExport.h"

#include <QPushButton>
#include <cstdio>

#include "app/TForm1.h"
#include "app/figures/Figure.h"
#include "app/figures/FigureCaption.h"
#include "app/figures/FigureFile.h"
#include "app/figures/FigureFormats.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "components/Ks/TKoordinatensystem.h"
#include "platform/MessageDlg.h"
#include "platform/ScrollBar.h"
#include "platform/SystemShell.h"
#include "ui_Form1.h"

namespace {

// Null means that the drawing has no button in the main window; ExportFigure then draws through
// the teaching views.
QPushButton* ButtonOf(Ui::TForm1& ui, ExportShow show) {
    switch (show) {
        case ExportShow::KS:
            return ui.KSBtn;
        case ExportShow::W2:
            return ui.W2Btn;
        case ExportShow::Zeichne:
            return ui.BitBtn1;
        case ExportShow::GleichZeit:
            return ui.GleichZeitBtn;
        case ExportShow::GleichOrt:
            return ui.GleichOrtBtn;
        case ExportShow::KS2:
            return ui.KS2Btn;
        case ExportShow::Zwillinge:
        case ExportShow::Addition:
            break;  // the tool windows' buttons
    }
    return nullptr;
}

}  // namespace

int ExportFigure(TForm1& form, const ExportRequest& request, const char* programName) {
    Ui::TForm1& ui = *form.ui();
    // Positions are whole bar steps, so a speed of 0.60 arrives as 60. An unset one leaves its bar
    // where it stands.
    if (request.vPosition) ui.vScroll->MoveTo(*request.vPosition);
    if (request.kPosition) ui.kScroll->MoveTo(*request.kPosition);
    if (request.tPosition) ui.TScroll->MoveTo(*request.tPosition);

    // A warning box of the drawing becomes a line on standard error.
    SetMessageSink([programName](const QString& msg, TMsgDlgType) {
        QString line = msg;
        // The pair goes first, so that CR LF becomes one blank and not two.
        line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        line.replace(QChar(13), QChar(' '));
        line.replace(QChar(10), QChar(' '));
        systemshell::Print(stderr,
                           std::string(programName) + ": Warnung: " + line.toStdString() + "\n");
        // Answers as if OK had been pressed, so the drawing goes on without waiting for a user.
        return mrOk;
    });
    if (QPushButton* button = ButtonOf(ui, request.show))
        button->click();
    else if (request.show == ExportShow::Zwillinge)
        form.Teaching()->Twins()->DrawJourney();
    else {
        // Reached for each request that has no button and is not Zwillinge. The speed must be set
        // before the drawing is made.
        AdditionView* addition = form.Teaching()->Addition();
        if (request.uPosition) addition->SetUPosition(*request.uPosition);
        addition->DrawDreistein();
    }
    // The sink serves the drawing alone; it is cleared before the figure is built.
    SetMessageSink({});

    // Equal scale is passed on for PDF only, even if the request asks for it with another format.
    const TFigure figure =
        FigureOf(form, request.caption,
                 request.format == ExportFormat::Pdf ? FigureTarget::Page : FigureTarget::Image,
                 request.equalScale && request.format == ExportFormat::Pdf);
    const QString path = QString::fromStdString(request.file);
    const QByteArray bytes = EncodeFigure(figure, request.format, request.scale);
    // A value returned here is the error; an empty optional means the file was written.
    if (const auto error = WriteFigureFile(path, bytes)) {
        systemshell::Print(stderr,
                           std::string(programName) + ": „" + request.file +
                               "“ kann nicht geschrieben werden: " + error->german.toStdString() +
                               " Erlaubt ist eine Datei in einem Ordner, in den "
                               "geschrieben werden darf.\n");
        return 2;
    }
    return 0;
}
