// The Datei menu and the diagram's context menu as a user meets them: the
// stored actions, the menu bar that keeps its height, the save and print
// dialogs with "Mit Beschriftung", and the presentation window.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>

#include "Form1Fixture.h"
#include "SvgElements.h"
#include "WhenShown.h"
#include "app/figures/Figure.h"
#include "app/figures/FigureCaption.h"
#include "app/figures/FigureCommands.h"
#include "app/figures/FigureView.h"
#include "app/figures/TPraesentation.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "logic/text/WorksheetText.h"

namespace {

// A PDF's words as poppler reads them (blanks collapsed), and its first
// page's size in points, rounded.
QString PdfText(const QString& path) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!text.waitForFinished(30000)) return {};
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

QSize PdfPageSize(const QString& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(30000)) return {};
    // "Page size:      595.276 x 841.89 pts (A4)"
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Page size:"))) {
            const QStringList w = line.simplified().split(' ');
            if (w.size() >= 5) return QSize(qRound(w[2].toDouble()), qRound(w[4].toDouble()));
        }
    return {};
}

using FigureCommands = Form1Test;

struct MenuItem {
    const char* name;
    const char* text;
    const char* shortcut;
};

TEST_P(FigureCommands, DateiMenuBeforeHilfeWithItsStoredActions) {
    const QList<QAction*> bar = ui().MainMenu1->actions();
    ASSERT_GE(bar.size(), 2);
    EXPECT_EQ(bar.first(), ui().Datei1->menuAction());
    EXPECT_EQ(bar.last(), ui().Hilfe1->menuAction());
    EXPECT_EQ(ui().Datei1->title(), "&Datei");  // Alt+D
    const MenuItem expected[] = {
        {"BildKopieren1", "Bild kopieren", "Ctrl+C"},
        {"BildSpeichern1", "Bild speichern unter …", "Ctrl+S"},
        {"Drucken1", "Drucken …", "Ctrl+P"},
        {"Arbeitsblatt1", "Arbeitsblatt speichern …", "Ctrl+Shift+E"},
        {"Praesentation1", "Präsentationsfenster", "F11"},
        {"N2", nullptr, nullptr},
        {"Beenden1", "Beenden", "Ctrl+Q"},
    };
    const QList<QAction*> items = ui().Datei1->actions();
    ASSERT_EQ(items.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(items[i]->objectName(), expected[i].name);
        if (!expected[i].text) {
            EXPECT_TRUE(items[i]->isSeparator());
            continue;
        }
        EXPECT_EQ(items[i]->text(), QString::fromUtf8(expected[i].text));
        EXPECT_EQ(items[i]->shortcut(), QKeySequence(QString::fromLatin1(expected[i].shortcut)));
    }
}

TEST_P(FigureCommands, MenuBarKeepsItsHeightSoNothingBelowMoves) {
    // A bar with "Hilfe" alone, in the window's font and style.
    QMenuBar alone;
    alone.setFont(ui().MainMenu1->font());
    alone.addMenu(QStringLiteral("Hilfe"));
    EXPECT_EQ(ui().MainMenu1->height(), alone.sizeHint().height());
    EXPECT_EQ(ui().ClientScroll->geometry(), QRect(0, ui().MainMenu1->height(), form->width(),
                                                   form->height() - ui().MainMenu1->height()));
    EXPECT_EQ(ui().MinKS->mapTo(form.get(), QPoint(0, 0)),
              QPoint(18, ui().MainMenu1->height() + 32));
}

TEST_P(FigureCommands, CtrlCCopiesThePictureUnlessAFieldHasSelectedText) {
    QTest::mouseClick(ui().KS2Btn, Qt::LeftButton);
    QGuiApplication::clipboard()->clear();
    ui().vEDit->setFocus();
    ui().vEDit->deselect();
    QTest::keyClick(ui().vEDit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
    // With a selection the field copies its text, as text fields do.
    ui().vEDit->selectAll();
    QTest::keyClick(ui().vEDit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ui().vEDit->text());
}

TEST_P(FigureCommands, BeendenClosesTheWindow) {
    ui().Beenden1->trigger();
    EXPECT_FALSE(form->isVisible());
}

TEST_P(FigureCommands, ContextMenuOffersTheFirstFourByMouseAndByKey) {
    const QList<QAction*> offered = ui().MinKS->actions();
    EXPECT_EQ(offered, (QList<QAction*>{ui().BildKopieren1, ui().BildSpeichern1, ui().Drucken1,
                                        ui().Praesentation1}));
    QStringList seen;
    const auto readMenu = [&seen] {
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, &seen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            timer->stop();
            timer->deleteLater();
            for (QAction* a : menu->actions()) seen << a->objectName();
            menu->close();
        });
        timer->start();
    };
    const QStringList four = {"BildKopieren1", "BildSpeichern1", "Drucken1", "Praesentation1"};
    readMenu();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(100, 100),
                            ui().MinKS->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(ui().MinKS, &click);
    EXPECT_EQ(seen, four);
    // The context-menu key while the diagram has the focus: the platform turns
    // the key into a keyboard context-menu event of the window, which goes to
    // the focus widget.
    seen.clear();
    ui().MinKS->setFocusPolicy(Qt::StrongFocus);
    ui().MinKS->setFocus();
    ASSERT_EQ(form->focusWidget(), ui().MinKS);
    readMenu();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(10, 10),
                          form->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(form->windowHandle(), &key);
    EXPECT_EQ(seen, four);
}

TEST_P(FigureCommands, SaveDialogOffersTheTypesAndRemembersMitBeschriftung) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto* commands = form->findChild<TFigureCommands*>();
    ASSERT_NE(commands, nullptr);
    QTest::mouseClick(ui().KS2Btn, Qt::LeftButton);
    const QString path = dir.filePath(QStringLiteral("bild"));
    bool checkedAtFirst = false;
    QStringList filters;
    QString firstChosen, typeLabel;
    QWidget* typeBuddy = nullptr;
    QWidget* typeCombo = nullptr;
    WhenShown<QFileDialog>([&](QFileDialog* d) {
        firstChosen = d->selectedNameFilter();
        // The label of the types is tied to its list: no "&" shown, and a
        // screen reader reads it with the list.
        if (auto* label = d->findChild<QLabel*>(QStringLiteral("fileTypeLabel"))) {
            typeLabel = label->text();
            typeBuddy = label->buddy();
        }
        typeCombo = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* box = d->findChild<QCheckBox*>(QStringLiteral("BeschriftungCheck"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Mit &Beschriftung");
        checkedAtFirst = box->isChecked();
        box->setChecked(false);
        filters = d->nameFilters();
        d->selectNameFilter(filters.value(3));
        emit d->filterSelected(filters.value(3));
        // The name typed and Return pressed, as a user does.
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    commands->saveFigure();
    EXPECT_TRUE(checkedAtFirst);
    EXPECT_EQ(filters, QStringList({"PNG-Bild, einfache Auflösung (*.png)",
                                    "PNG-Bild, doppelte Auflösung (Standard) (*.png)",
                                    "PNG-Bild, vierfache Auflösung (*.png)",
                                    "SVG-Vektorgrafik (*.svg)", "PDF-Dokument, A4 (*.pdf)"}));
    EXPECT_EQ(firstChosen, filters.value(1));
    EXPECT_EQ(typeLabel, "Datei&typ:");
    EXPECT_NE(typeCombo, nullptr);
    EXPECT_EQ(typeBuddy, typeCombo);
    // Saved as SVG (its type's extension added), without the caption.
    QFile saved(path + QStringLiteral(".svg"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const SvgElements svg = ReadSvg(saved.readAll());
    EXPECT_TRUE(svg.wellFormed);
    // The diagram with its axis names only.
    const int bare = FigureOf(*form, false, FigureTarget::Image).size().height();
    EXPECT_EQ(svg.viewBox, QStringLiteral("0 0 476 %1").arg(bare));
    EXPECT_LT(bare, FigureOf(*form, true, FigureTarget::Image).size().height());
    EXPECT_FALSE(commands->withCaption());
    // The next dialog opens with the choice of the last one.
    bool checkedNext = true;
    WhenShown<QFileDialog>([&](QFileDialog* d) {
        checkedNext = d->findChild<QCheckBox*>(QStringLiteral("BeschriftungCheck"))->isChecked();
        d->reject();
    });
    commands->saveFigure();
    EXPECT_FALSE(checkedNext);
}

// "Arbeitsblatt speichern …": the kinds as the dialog's types, the one of the
// sheet shown chosen first; the chosen kind is written as a PDF, with the
// formulas and the group where the dialog's switches ask for them.
TEST_P(FigureCommands, WorksheetDialogOffersTheKindsAndWritesTheChosenOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // (sheet shown, lesson drawn before, the kind first chosen, the switches)
    struct Row {
        int sheet;
        QAction* lesson;
        const char* kind;
        worksheet::Kind written;
        bool hints;
        int group;  // 0 none, 1 A, 2 B
        const char* shows;
    };
    for (const Row& r :
         {Row{0, nullptr, "Lichtblitz-Konstruktion", worksheet::Kind::Zeichne, false, 0, nullptr},
          Row{1, nullptr, "S'-Koordinaten ablesen", worksheet::Kind::KS2, false, 1, "Gruppe A"},
          Row{0, ui().Zwillinge1, "Zwillingsparadoxon", worksheet::Kind::Zwillinge, true, 0,
              "(2kT)"},
          Row{1, ui().Addition1, "Geschwindigkeitsaddition", worksheet::Kind::Addition, true, 2,
              "Gruppe B"}}) {
        ui().PageControl1->setCurrentIndex(r.sheet);
        if (r.lesson == ui().Zwillinge1) form->Teaching()->Twins()->DrawJourney();
        if (r.lesson == ui().Addition1) form->Teaching()->Addition()->DrawDreistein();
        const QString path = dir.filePath(QString::fromUtf8(r.kind).left(8));
        QString chosen;
        WhenShown<QFileDialog>(
            [&](QFileDialog* d) {
                EXPECT_EQ(d->windowTitle(), "Arbeitsblatt speichern");
                EXPECT_EQ(d->nameFilters().size(), 4);
                chosen = d->selectedNameFilter();
                auto* hints = d->findChild<QCheckBox*>(QStringLiteral("FormelhilfenCheck"));
                auto* group = d->findChild<QComboBox*>(QStringLiteral("GruppeCombo"));
                ASSERT_NE(hints, nullptr);
                ASSERT_NE(group, nullptr);
                EXPECT_FALSE(hints->isChecked());
                EXPECT_EQ(group->currentIndex(), 0);
                hints->setChecked(r.hints);
                group->setCurrentIndex(r.group);
                auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                name->setText(path);
                QTest::keyClick(name, Qt::Key_Return);
            },
            QStringLiteral("ArbeitsblattDialog"));
        ui().Arbeitsblatt1->trigger();
        EXPECT_TRUE(chosen.startsWith(QString::fromUtf8(r.kind))) << chosen.toStdString();
        // The kind chosen is the one written.
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {path + QStringLiteral(".pdf"), QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString written = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(written.contains(QString::fromStdString(worksheet::Title(r.written, false))))
            << r.kind;
        if (r.shows) {
            EXPECT_TRUE(written.contains(QString::fromUtf8(r.shows))) << r.shows;
        }
        if (!r.hints) {
            EXPECT_FALSE(written.contains(QStringLiteral("√"))) << r.kind;
        }
    }
}

// The file a name typed in the save dialog gives: a bare name takes the
// extension of the type last chosen (the first type too, chosen again after
// another), and a name with a known extension in any case is saved in the
// format that extension names, whichever type is chosen.
TEST_P(FigureCommands, TheTypedNameAndTheChosenTypeDecideTheFile) {
    auto* commands = form->findChild<TFigureCommands*>();
    ASSERT_NE(commands, nullptr);
    QTest::mouseClick(ui().KS2Btn, Qt::LeftButton);
    struct Row {
        std::vector<int> chosen;  // the types chosen one after the other
        const char* typed;
        const char* file;
        const char* format;  // as QImageReader names it; "pdf" for a PDF
        int width;           // of a PNG
    };
    const Row rows[] = {
        {{3, 0}, "bild", "bild.png", "png", 476}, {{4, 1}, "bild", "bild.png", "png", 952},
        {{3}, "bild", "bild.svg", "svg", 0},      {{0}, "bild.PDF", "bild.PDF", "pdf", 0},
        {{2}, "bild.Svg", "bild.Svg", "svg", 0},  {{4}, "bild.PNG", "bild.PNG", "png", 952},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        WhenShown<QFileDialog>([&](QFileDialog* d) {
            const QStringList filters = d->nameFilters();
            for (int i : r.chosen) {
                d->selectNameFilter(filters.value(i));
                emit d->filterSelected(filters.value(i));
            }
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(dir.filePath(QString::fromLatin1(r.typed)));
            QTest::keyClick(name, Qt::Key_Return);
        });
        commands->saveFigure();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{r.file});
        QFile saved(dir.filePath(QString::fromLatin1(r.file)));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        const std::string format = r.format;
        // A PDF is a page: A4, with the footnote under the caption; an image
        // is the figure alone, without the footnote.
        if (format == "pdf") {
            EXPECT_TRUE(bytes.startsWith("%PDF-"));
            EXPECT_EQ(PdfPageSize(saved.fileName()), QSize(595, 842));
            const QString text = PdfText(saved.fileName());
            EXPECT_TRUE(text.contains(QStringLiteral("v = 0,0100 k = 1,0100")) &&
                        text.endsWith(QStringLiteral("Ls = Lichtsekunde")))
                << text.toStdString();
        } else if (format == "svg") {
            EXPECT_TRUE(ReadSvg(bytes).wellFormed);
            EXPECT_TRUE(bytes.contains("k = 1.0100"));
            EXPECT_FALSE(bytes.contains("Lichtsekunde"));
        } else {
            const QImage png = QImage::fromData(bytes, "PNG");
            EXPECT_TRUE(bytes.startsWith("\x89PNG"));
            EXPECT_EQ(png.width(), r.width);
            EXPECT_EQ(png.height(),
                      FigureOf(*form, true, FigureTarget::Image).size().height() * r.width / 476);
        }
    }
}

TEST_P(FigureCommands, PrintDialogHasMitBeschriftungAndThePageIsA4) {
    auto* commands = form->findChild<TFigureCommands*>();
    QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
    bool found = false, previewed = false;
    QPageSize::PageSizeId size = QPageSize::Custom;
    // Every control of a dialog that takes the focus has a name a screen
    // reader can say (Qt leaves some unnamed: the print dialog's "...",
    // the preview's page view, zoom list and page field).
    QStringList unnamed;
    const auto named = [&unnamed](QWidget* dialog) {
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            if (w->focusPolicy() == Qt::NoFocus || w->focusProxy() || w->window() != dialog)
                continue;
            const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            const QString name = a ? a->text(QAccessible::Name).trimmed() : QString();
            if (name.isEmpty() || name == QLatin1String("..."))
                unnamed << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                               w->objectName();
        }
    };
    WhenShown<QPrintDialog>([&](QPrintDialog* d) {
        auto* box = d->findChild<QCheckBox*>(QStringLiteral("BeschriftungCheck"));
        found = box && box->isChecked();
        size = d->printer()->pageLayout().pageSize().id();
        bool browse = false;
        for (QToolButton* b : d->findChildren<QToolButton*>())
            browse = browse || (b->text() == QLatin1String("...") &&
                                b->accessibleName() == QStringLiteral("Ausgabedatei wählen"));
        EXPECT_TRUE(browse) << "the button that chooses the output file";
        // The preview opens over it and closes again.
        WhenShown<QDialog>(
            [&](QDialog* view) {
                previewed = true;
                named(view);
                view->reject();
                d->reject();
            },
            QStringLiteral("DruckvorschauDialog"));
        auto* preview = d->findChild<QPushButton*>(QStringLiteral("VorschauBtn"));
        if (preview) {
            preview->click();
        } else {
            d->reject();
        }
    });
    commands->printFigure();
    EXPECT_TRUE(found);
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(size, QPageSize::A4);

    // The page printed to a PDF file is the exported PDF's page.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("druck.pdf")));
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    commands->printOn(printer);
    const QString printed = PdfText(printer.outputFileName());
    EXPECT_TRUE(printed.contains(QStringLiteral("v = 0,0100 k = 1,0100 T = 2,0000")) &&
                printed.endsWith(QStringLiteral("Ls = Lichtsekunde")))
        << printed.toStdString();

    // Printed through the dialog, to a file as the dialog offers it: the
    // page with its caption and footnote.
    const QString file = dir.filePath(QStringLiteral("gedruckt.pdf"));
    bool toFile = false;
    WhenShown<QPrintDialog>([&](QPrintDialog* d) {
        auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (printers && name)
            for (int i = 0; i < printers->count(); ++i)
                if (printers->itemText(i).contains(QStringLiteral("PDF"))) {
                    printers->setCurrentIndex(i);
                    name->setText(file);
                    toFile = true;
                }
        if (toFile)
            d->accept();
        else
            d->reject();
    });
    commands->printFigure();
    ASSERT_TRUE(toFile) << "the print dialog offers no PDF file";
    EXPECT_EQ(PdfPageSize(file), QSize(595, 842));
    const QString viaDialog = PdfText(file);
    EXPECT_TRUE(viaDialog.contains(QStringLiteral("v = 0,0100 k = 1,0100 T = 2,0000")) &&
                viaDialog.endsWith(QStringLiteral("Ls = Lichtsekunde")))
        << viaDialog.toStdString();
}

// The ink of a view: how many pixels differ from its background.
int Ink(const QImage& img) {
    int n = 0;
    const QRgb bg = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != bg;
    return n;
}

TEST_P(FigureCommands, PresentationFollowsEveryDrawingAndTogglesFullScreen) {
    auto* commands = form->findChild<TFigureCommands*>();
    ui().Praesentation1->trigger();
    TPraesentation* p = commands->presentation();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    p->resize(900, 600);
    QApplication::processEvents();
    auto* view = p->findChild<TFigureView*>(QStringLiteral("Bild"));
    auto* widths = p->findChild<QComboBox*>(QStringLiteral("LinienbreiteBox"));
    auto* tools = p->findChild<QWidget*>(QStringLiteral("Werkzeuge"));
    ASSERT_TRUE(view && widths && tools);
    const int blank = Ink(view->grab().toImage());
    QTest::mouseClick(ui().KSBtn, Qt::LeftButton);
    QApplication::processEvents();
    const int grid = Ink(view->grab().toImage());
    QTest::mouseClick(ui().KS2Btn, Qt::LeftButton);
    QApplication::processEvents();
    const QImage ks2 = view->grab().toImage();
    EXPECT_EQ(blank, 0);
    EXPECT_GT(grid, 0);
    EXPECT_GT(Ink(ks2), grid);
    // Proportions kept: a square picture, centred; nothing left of it.
    const qreal k = view->scale();
    EXPECT_DOUBLE_EQ(k, std::min(view->width() / 476.0, view->height() / 476.0));
    const int left = int((view->width() - 476 * k) / 2);
    EXPECT_EQ(Ink(ks2.copy(0, 0, left - 1, ks2.height())), 0);
    // Thicker lines give more ink.
    widths->setCurrentIndex(0);
    const int thin = Ink(view->grab().toImage());
    widths->setCurrentIndex(2);
    const int thick = Ink(view->grab().toImage());
    EXPECT_EQ(view->lineWidth(), 3);
    EXPECT_GT(thick, thin);
    // F11 toggles full screen, Escape leaves it; the main window stays usable.
    p->activateWindow();
    QTest::keyClick(p->windowHandle(), Qt::Key_F11);
    EXPECT_TRUE(p->isFullScreen());
    EXPECT_FALSE(tools->isVisible());
    QTest::keyClick(p->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(p->isFullScreen());
    QTest::keyClick(p->windowHandle(), Qt::Key_F11);
    EXPECT_TRUE(p->isFullScreen());
    QTest::keyClick(p->windowHandle(), Qt::Key_F11);
    EXPECT_FALSE(p->isFullScreen());
    EXPECT_FALSE(p->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Closing the main window closes it too.
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(commands->presentation(), nullptr);
    form->show();
    // F11 in the main window brings the window back.
    ui().Praesentation1->trigger();
    EXPECT_NE(commands->presentation(), nullptr);
    EXPECT_TRUE(commands->presentation()->isVisible());
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

// The presentation repaints by itself after each drawing, nothing else
// asking it to (a grab() would repaint it anyway, so paint events are counted).
TEST_P(FigureCommands, PresentationRepaintsByItselfAfterADrawing) {
    auto* commands = form->findChild<TFigureCommands*>();
    ui().Praesentation1->trigger();
    TPraesentation* p = commands->presentation();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    auto* view = p->findChild<TFigureView*>(QStringLiteral("Bild"));
    ASSERT_NE(view, nullptr);
    PaintCounter painted(view);
    QTest::qWait(50);
    painted.count = 0;
    // Without a drawing it stays as it is.
    QTest::qWait(50);
    EXPECT_EQ(painted.count, 0);
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(ui().KSBtn), static_cast<QAbstractButton*>(ui().KS2Btn),
          static_cast<QAbstractButton*>(ui().KS2Btn)}) {
        SCOPED_TRACE(button->objectName().toStdString());
        painted.count = 0;
        button->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return painted.count > 0; }, 2000));
    }
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, FigureCommands, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
