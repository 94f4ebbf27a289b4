#pragma once
// The Datei commands of the main window and the diagram's context menu: copy,
// save, print the figure, the presentation window, quit.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "app/figures/FigureCaption.h"
#include "app/figures/SaveFolder.h"
#include "logic/commandline/ExportArguments.h"

class QPrinter;
class TForm1;
class TFigure;
class TPraesentation;
class TAnnouncer;

class TFigureCommands : public QObject {
    Q_OBJECT
  public:
    // Wires the actions of `form`'s stored layout; owned by `form`.
    explicit TFigureCommands(TForm1* form);
    ~TFigureCommands() override;

    // "Mit Beschriftung" of the save and print dialogs, kept for the session.
    bool withCaption() const { return withCaption_; }
    void setWithCaption(bool on) { withCaption_ = on; }
    // "Gleicher Maßstab" of the save (for PDF) and print dialogs, off until
    // chosen: the page's diagram at one length per unit on both axes.
    bool equalScale() const { return equalScale_; }
    void setEqualScale(bool on) { equalScale_ = on; }

    // Writes the figure to `path`; a failure shows the error box "Fehler"
    // naming the file and the reason. Returns whether it was written.
    bool saveTo(const QString& path, ExportFormat format, int scale);
    // Writes a worksheet of `kind` for the window's v, k and T to `path`; a
    // failure shows the error box as saveTo does, a sheet whose construction
    // leaves the diagram a warning with the reason (and nothing is saved).
    bool saveWorksheetTo(const QString& path, worksheet::Kind kind, bool hints = false,
                         char group = 0);
    // Paints the page (the PDF's page) on `printer`.
    void printOn(QPrinter& printer);
    TPraesentation* presentation() const;
    // Whether a printer is there to print on; by default asks the system.
    void setPrinterCheck(std::function<bool()> check) { printerCheck_ = std::move(check); }

  public slots:
    void copyFigure();
    void saveFigure();
    void printFigure();
    void saveWorksheet();
    void showPresentation();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Without a printer: says so and offers to save the page as a PDF.
    void offerPdfInstead();
    // Writes `bytes` to `path`; confirmed headed by `title`.
    bool writeFile(const QString& path, const QByteArray& bytes,
                   const QString& title = QStringLiteral("Bild speichern"));
    // Has a screen reader say that a command is done.
    void confirm(const QString& title, const QString& text);

    TFigure makeFigure(FigureTarget target) const;

    TForm1* form_;
    bool withCaption_ = true;
    bool equalScale_ = false;
    TSaveFolder figureFolder_{QStandardPaths::PicturesLocation};
    TSaveFolder worksheetFolder_{QStandardPaths::DocumentsLocation};
    std::function<bool()> printerCheck_;
    QPointer<TPraesentation> presentation_;
    TAnnouncer* announcer_ = nullptr;
    class QMenu* contextMenu_ = nullptr;  // the diagram's, opened from the keyboard
};
