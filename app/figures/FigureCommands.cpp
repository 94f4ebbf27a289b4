#include "app/figures/FigureCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <memory>

#include "app/TForm1.h"
#include "app/figures/Figure.h"
#include "app/figures/FigureCaption.h"
#include "app/figures/FigureFile.h"
#include "app/figures/FigureFormats.h"
#include "app/figures/TPraesentation.h"
#include "app/figures/Worksheet.h"
#include "components/Ks/TKoordinatensystem.h"
#include "platform/Announcer.h"
#include "platform/MenuAccess.h"
#include "platform/MessageDlg.h"
#include "platform/SystemShell.h"
#include "platform/WindowPlacement.h"
#include "ui_Form1.h"

namespace {

// The file types of the save dialog, in the order offered; the second is the
// one chosen when the dialog opens.
struct FileType {
    const char* filter;
    ExportFormat format;
    int scale;
    const char* suffix;
};
constexpr std::array<FileType, 5> kFileTypes = {{
    {"PNG-Bild, einfache Auflösung (*.png)", ExportFormat::Png, 1, "png"},
    {"PNG-Bild, doppelte Auflösung (Standard) (*.png)", ExportFormat::Png, 2, "png"},
    {"PNG-Bild, vierfache Auflösung (*.png)", ExportFormat::Png, 4, "png"},
    {"SVG-Vektorgrafik (*.svg)", ExportFormat::Svg, 1, "svg"},
    {"PDF-Dokument, A4 (*.pdf)", ExportFormat::Pdf, 1, "pdf"},
}};
constexpr std::size_t kStandardType = 1;

// Whether the print dialog can print at all: Qt's own dialog prints to a PDF
// file without any printer; the Windows dialog only to a printer.
bool PrinterThere() {
    return !systemshell::PrintingNeedsAPrinter() ||
           !QPrinterInfo::availablePrinterNames().isEmpty();
}

// Qt's own save dialog with the program's German texts, whatever
// translations Qt has; `types` names the list of file types.
void PrepareSaveDialog(QFileDialog& dialog, const char* name, const QString& types) {
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Datei&name:"));
    dialog.setLabelText(QFileDialog::FileType, types);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Speichern"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
}

QCheckBox* CaptionBox(bool checked, QWidget* parent) {
    auto* box = new QCheckBox(QStringLiteral("Mit &Beschriftung"), parent);
    box->setObjectName(QStringLiteral("BeschriftungCheck"));
    box->setChecked(checked);
    return box;
}

QCheckBox* EqualScaleBox(bool checked, QWidget* parent) {
    auto* box = new QCheckBox(QStringLiteral("Gleicher &Maßstab"), parent);
    box->setObjectName(QStringLiteral("GleicherMassstabCheck"));
    box->setToolTip(QStringLiteral("1 s so lang wie 1 Ls: das Licht läuft unter 45°"));
    box->setChecked(checked);
    return box;
}

// The two check boxes side by side in a row of its own under a save
// dialog's fields.
void AddBoxes(QFileDialog& dialog, QCheckBox* caption, QCheckBox* scale) {
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(scale);
    row->addStretch();
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addLayout(row, grid->rowCount(), 0, 1, -1);
    else if (auto* box = qobject_cast<QBoxLayout*>(dialog.layout()))
        box->addLayout(row);
}

// The controls of Qt's print preview that have no name of their own: the
// page view, the zoom list and the page field.
void NamePreviewControls(QPrintPreviewDialog& view) {
    for (QGraphicsView* page : view.findChildren<QGraphicsView*>())
        if (page->accessibleName().isEmpty())
            page->setAccessibleName(QStringLiteral("Seitenansicht"));
    for (QComboBox* zoom : view.findChildren<QComboBox*>())
        if (zoom->accessibleName().isEmpty()) zoom->setAccessibleName(QStringLiteral("Zoom"));
    for (QLineEdit* field : view.findChildren<QLineEdit*>())
        if (field->accessibleName().isEmpty() && !qobject_cast<QComboBox*>(field->parentWidget()))
            field->setAccessibleName(QStringLiteral("Seite"));
}

}  // namespace

TFigureCommands::TFigureCommands(TForm1* form)
    : QObject(form), form_(form), printerCheck_(PrinterThere) {
    setObjectName(QStringLiteral("FigureCommands"));
    Ui::TForm1& ui = *form->ui();
    connect(ui.BildKopieren1, &QAction::triggered, this, &TFigureCommands::copyFigure);
    connect(ui.BildSpeichern1, &QAction::triggered, this, &TFigureCommands::saveFigure);
    connect(ui.Drucken1, &QAction::triggered, this, &TFigureCommands::printFigure);
    connect(ui.Praesentation1, &QAction::triggered, this, &TFigureCommands::showPresentation);
    connect(ui.Arbeitsblatt1, &QAction::triggered, this, &TFigureCommands::saveWorksheet);
    connect(ui.Beenden1, &QAction::triggered, form, &QWidget::close);
    // The diagram's context menu (right click, the menu key or Shift+F10
    // while it has the focus) offers the figure commands; from the keyboard
    // it opens with its first item highlighted.
    ui.MinKS->addActions({ui.BildKopieren1, ui.BildSpeichern1, ui.Drucken1, ui.Praesentation1});
    ui.MinKS->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui.MinKS->installEventFilter(this);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto* shortcut = new QShortcut(keys, ui.MinKS);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            QWidget* ks = form_->ui()->MinKS;
            QContextMenuEvent key(QContextMenuEvent::Keyboard, ks->rect().center(),
                                  ks->mapToGlobal(ks->rect().center()));
            QApplication::sendEvent(ks, &key);
        });
    }

    // Ctrl+C in a text field copies its selected text; without a selection it
    // copies the picture.
    for (QLineEdit* field : form->findChildren<QLineEdit*>()) field->installEventFilter(this);
    // The presentation window closes with the main window.
    form->installEventFilter(this);
}

bool TFigureCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_ && event->type() == QEvent::Close && presentation_) presentation_->close();
    // The type first: while the window is destroyed its layout is gone, and
    // the events of its children's removal still pass here.
    if (event->type() == QEvent::ContextMenu && watched == form_->ui()->MinKS) {
        auto* request = static_cast<QContextMenuEvent*>(event);
        if (request->reason() == QContextMenuEvent::Keyboard) {
            // One menu, kept: a screen reader that saw it go keeps track of
            // the window it returns to (a menu deleted at once leaves Orca
            // in the window that was).
            if (!contextMenu_) {
                contextMenu_ = new QMenu(form_);
                contextMenu_->setObjectName(QStringLiteral("DiagrammMenu"));
                contextMenu_->addActions(form_->ui()->MinKS->actions());
            }
            ExecWithFirstItem(contextMenu_, request->globalPos());
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // Not taken by the field: the shortcut goes to "Bild kopieren".
        if (field && !field->hasSelectedText() && key->matches(QKeySequence::Copy)) return true;
    }
    return QObject::eventFilter(watched, event);
}

TFigureCommands::~TFigureCommands() = default;

void TFigureCommands::confirm(const QString& title, const QString& text) {
    // Made when first needed: the window's own announcer stays its first.
    if (!announcer_) {
        announcer_ = new TAnnouncer(form_);
        announcer_->setObjectName(QStringLiteral("Bestaetigung"));
    }
    announcer_->Announce(title, text);
}

TPraesentation* TFigureCommands::presentation() const { return presentation_; }

TFigure TFigureCommands::makeFigure(FigureTarget target) const {
    return FigureOf(*form_, withCaption_, target, target == FigureTarget::Page && equalScale_);
}

void TFigureCommands::copyFigure() {
    const TFigure figure = makeFigure(FigureTarget::Image);
    auto* data = new QMimeData;
    data->setImageData(figure.raster(2));
    data->setData(QStringLiteral("image/svg+xml"), FigureSvg(figure));
    QGuiApplication::clipboard()->setMimeData(data);
    confirm(QStringLiteral("Bild kopieren"), QStringLiteral("Das Bild ist in der Zwischenablage."));
}

bool TFigureCommands::saveTo(const QString& path, ExportFormat format, int scale) {
    return writeFile(path,
                     EncodeFigure(makeFigure(format == ExportFormat::Pdf ? FigureTarget::Page
                                                                         : FigureTarget::Image),
                                  format, scale));
}

bool TFigureCommands::saveWorksheetTo(const QString& path, worksheet::Kind kind, bool hints,
                                      char group) {
    // Drawn in a window of its own, so that this one keeps its drawing.
    const std::unique_ptr<TForm1> twin(TwinOf(*form_));
    const WorksheetResult sheet = WorksheetPdf(*twin, {kind, hints, group});
    if (!sheet.refusal.isEmpty()) {
        MessageDlg(sheet.refusal, mtWarning, mbOK, 0);
        return false;
    }
    return writeFile(path, sheet.pdf, QStringLiteral("Arbeitsblatt speichern"));
}

void TFigureCommands::saveWorksheet() {
    QFileDialog dialog(form_, QStringLiteral("Arbeitsblatt speichern"));
    PrepareSaveDialog(dialog, "ArbeitsblattDialog", QStringLiteral("&Arbeitsblatt:"));
    // The kinds, as PDF; first chosen the one of the lesson drawn last, else
    // the one of the sheet shown.
    struct Kind {
        const char* filter;
        worksheet::Kind kind;
    };
    static constexpr std::array<Kind, 4> kinds = {{
        {"Lichtblitz-Konstruktion, PDF-Dokument (*.pdf)", worksheet::Kind::Zeichne},
        {"S'-Koordinaten ablesen, PDF-Dokument (*.pdf)", worksheet::Kind::KS2},
        {"Zwillingsparadoxon, PDF-Dokument (*.pdf)", worksheet::Kind::Zwillinge},
        {"Geschwindigkeitsaddition, PDF-Dokument (*.pdf)", worksheet::Kind::Addition},
    }};
    QStringList filters;
    for (const Kind& k : kinds) filters << QString::fromUtf8(k.filter);
    dialog.setNameFilters(filters);
    qsizetype first = form_->ui()->PageControl1->currentIndex() == 1 ? 1 : 0;
    if (form_->LastDrawing() == TForm1::Drawing::Zwillinge) first = 2;
    if (form_->LastDrawing() == TForm1::Drawing::Addition) first = 3;
    dialog.selectNameFilter(filters[first]);
    // The list of kinds read with its label, which takes Alt+A to it, as the
    // picture dialog's list of types.
    if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("fileTypeLabel")))
        label->setBuddy(dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(worksheetFolder_.start());
    dialog.selectFile(QStringLiteral("Arbeitsblatt.pdf"));
    // The formulas in the questions, and the group (B: other values).
    auto* hints = new QCheckBox(QStringLiteral("&Formelhilfen"), &dialog);
    hints->setObjectName(QStringLiteral("FormelhilfenCheck"));
    auto* group = new QComboBox(&dialog);
    group->setObjectName(QStringLiteral("GruppeCombo"));
    group->addItems({QStringLiteral("eine Gruppe"), QStringLiteral("Gruppe A"),
                     QStringLiteral("Gruppe B (andere Werte)")});
    auto* groupLabel = new QLabel(QStringLiteral("&Gruppe:"), &dialog);
    groupLabel->setBuddy(group);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(groupLabel, row, 0);
        grid->addWidget(group, row, 1);
        grid->addWidget(hints, row + 1, 0, 1, -1);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    worksheetFolder_.remember(path);
    const qsizetype chosen = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
    static constexpr std::array<char, 3> groups = {0, 'A', 'B'};
    saveWorksheetTo(path, kinds[std::size_t(chosen)].kind, hints->isChecked(),
                    groups[std::size_t(std::max(0, group->currentIndex()))]);
}

bool TFigureCommands::writeFile(const QString& path, const QByteArray& bytes,
                                const QString& title) {
    if (const auto error = WriteFigureFile(path, bytes)) {
        MessageDlg(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.\r%2")
                       .arg(QDir::toNativeSeparators(path), error->german),
                   mtError, mbOK, 0);
        return false;
    }
    confirm(title, QStringLiteral("Gespeichert: %1").arg(QFileInfo(path).fileName()));
    return true;
}

void TFigureCommands::saveFigure() {
    QFileDialog dialog(form_, QStringLiteral("Bild speichern unter"));
    // Qt's own dialog, so that it can carry the check box.
    PrepareSaveDialog(dialog, "BildSpeichernDialog", QStringLiteral("Datei&typ:"));
    QStringList filters;
    for (const FileType& t : kFileTypes) filters << QString::fromUtf8(t.filter);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[kStandardType]);
    // Qt's label of the types has no buddy: it would show its "&", and a
    // screen reader would not read it with the list.
    if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("fileTypeLabel")))
        label->setBuddy(dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(figureFolder_.start());
    dialog.selectFile(QStringLiteral("Diagramm.png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& f) {
        const auto i = filters.indexOf(f);
        if (i >= 0) dialog.setDefaultSuffix(QString::fromLatin1(kFileTypes[i].suffix));
    });
    QCheckBox* caption = CaptionBox(withCaption_, &dialog);
    // Gleicher Maßstab applies to the PDF page alone.
    QCheckBox* scale = EqualScaleBox(equalScale_, &dialog);
    scale->setEnabled(false);
    AddBoxes(dialog, caption, scale);
    connect(&dialog, &QFileDialog::filterSelected, scale, [scale, filters](const QString& f) {
        const auto i = filters.indexOf(f);
        scale->setEnabled(i >= 0 && kFileTypes[std::size_t(i)].format == ExportFormat::Pdf);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    withCaption_ = caption->isChecked();
    equalScale_ = scale->isChecked();
    const QString path = dialog.selectedFiles().constFirst();
    figureFolder_.remember(path);
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    FileType type = kFileTypes[chosen >= 0 ? std::size_t(chosen) : kStandardType];
    // A name typed with another known extension gets the format its name says
    // (a PNG at the standard resolution).
    if (const auto named = FigureFormatOfPath(path); named && *named != type.format) {
        for (const FileType& t : kFileTypes)
            if (t.format == *named && (t.format != ExportFormat::Png || t.scale == 2)) {
                type = t;
                break;
            }
    }
    saveTo(path, type.format, type.scale);
}

void TFigureCommands::printOn(QPrinter& printer) {
    printer.setFullPage(true);
    QPainter p;
    if (!p.begin(&printer)) {
        MessageDlg(QStringLiteral("Der Drucker kann nicht benutzt werden."), mtError, mbOK, 0);
        return;
    }
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    PaintFigurePage(p, QRectF(QPointF(0, 0), paper.size()), printer.resolution(),
                    makeFigure(FigureTarget::Page));
}

void TFigureCommands::offerPdfInstead() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Drucken"),
                    QStringLiteral("Es ist kein Drucker eingerichtet."), QMessageBox::NoButton,
                    form_);
    box.setObjectName(QStringLiteral("KeinDruckerBox"));
    box.setInformativeText(
        QStringLiteral("Sie können die Seite als PDF-Datei speichern und sie später drucken."));
    QPushButton* pdf =
        box.addButton(QStringLiteral("Als &PDF speichern …"), QMessageBox::AcceptRole);
    pdf->setObjectName(QStringLiteral("AlsPdfBtn"));
    box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(pdf);
    box.exec();
    if (box.clickedButton() != pdf) return;

    QFileDialog dialog(form_, QStringLiteral("Als PDF speichern"));
    PrepareSaveDialog(dialog, "AlsPdfDialog", QStringLiteral("Datei&typ:"));
    dialog.setNameFilters({QString::fromUtf8(kFileTypes.back().filter)});  // the PDF type
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(figureFolder_.start());
    dialog.selectFile(QStringLiteral("Diagramm.pdf"));
    QCheckBox* caption = CaptionBox(withCaption_, &dialog);
    QCheckBox* scale = EqualScaleBox(equalScale_, &dialog);
    AddBoxes(dialog, caption, scale);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    withCaption_ = caption->isChecked();
    equalScale_ = scale->isChecked();
    const QString path = dialog.selectedFiles().constFirst();
    figureFolder_.remember(path);
    // The page the printer would have got: the PDF export's A4 page.
    saveTo(path, ExportFormat::Pdf, 1);
}

void TFigureCommands::printFigure() {
    if (printerCheck_ && !printerCheck_()) {
        offerPdfInstead();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setDocName(QStringLiteral("Lumiquot"));
    QPrintDialog dialog(&printer, form_);
    dialog.setObjectName(QStringLiteral("DruckenDialog"));
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    // Made inside the dialog, so that its controls are in the dialog's Tab chain.
    auto* tab = new QWidget(&dialog);
    tab->setWindowTitle(QStringLiteral("Bild"));
    auto* layout = new QVBoxLayout(tab);
    QCheckBox* caption = CaptionBox(withCaption_, tab);
    QCheckBox* scale = EqualScaleBox(equalScale_, tab);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(caption);
    boxes->addWidget(scale);
    boxes->addStretch();
    layout->addLayout(boxes);
    // A preview of the page with the printer as chosen so far.
    auto* preview = new QPushButton(QStringLiteral("&Vorschau …"), tab);
    preview->setObjectName(QStringLiteral("VorschauBtn"));
    layout->addWidget(preview, 0, Qt::AlignLeft);
    layout->addStretch();
    connect(preview, &QPushButton::clicked, &dialog, [this, &printer, &dialog, caption, scale] {
        const bool kept = withCaption_, keptScale = equalScale_;
        withCaption_ = caption->isChecked();
        equalScale_ = scale->isChecked();
        QPrintPreviewDialog view(&printer, &dialog);
        view.setObjectName(QStringLiteral("DruckvorschauDialog"));
        view.setWindowTitle(QStringLiteral("Druckvorschau"));
        NamePreviewControls(view);
        connect(&view, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* p) { printOn(*p); });
        view.exec();
        withCaption_ = kept;
        equalScale_ = keptScale;
    });
    dialog.setOptionTabs({tab});
    // Qt's button that chooses the file to print into says only "...".
    for (QToolButton* b : dialog.findChildren<QToolButton*>())
        if (b->text() == QLatin1String("...") && b->accessibleName().isEmpty())
            b->setAccessibleName(QStringLiteral("Ausgabedatei wählen"));
    // Qt puts an added sheet's controls at the end of the dialog's Tab chain,
    // after its buttons: they follow the sheets' tab bar instead.
    if (auto* sheets = tab->parentWidget() ? tab->parentWidget()->parentWidget() : nullptr)
        if (auto* tabs = qobject_cast<QTabWidget*>(sheets)) {
            QWidget::setTabOrder(tabs->tabBar(), caption);
            QWidget::setTabOrder(caption, scale);
            QWidget::setTabOrder(scale, preview);
        }
    if (dialog.exec() != QDialog::Accepted) return;
    withCaption_ = caption->isChecked();
    equalScale_ = scale->isChecked();
    printOn(printer);
}

void TFigureCommands::showPresentation() {
    if (!presentation_) {
        presentation_ = new TPraesentation(form_->ui()->MinKS, form_);
        presentation_->setAttribute(Qt::WA_DeleteOnClose);
        // Its stored size, made smaller where the screen is.
        if (const QScreen* screen = form_->screen()) {
            const QSize room = screen->availableGeometry().size() * 9 / 10;
            presentation_->resize(presentation_->size().boundedTo(room));
        }
        // Centred on the screen: placed by the window manager alone it may
        // reach below the screen.
        CentreOnScreen(presentation_);
    }
    presentation_->show();
    presentation_->raise();
    presentation_->activateWindow();
    // Inside the screen once the window manager has placed it.
    for (const int ms : {300, 1000})
        QTimer::singleShot(ms, presentation_, [p = presentation_] {
            if (p) p->fitOnScreen();
        });
}
