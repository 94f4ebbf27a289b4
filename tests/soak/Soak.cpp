/*
 * Drives the main window with a long random sequence of user actions and checks what it shows.
 * Run() draws a kind of event by weight; the method for it sends the Qt event or triggers the
 * control, compares the texts before and after, and reports differences to Fault(), whose count is
 * the result. The written flags and moved_ remember which texts have left their start state, so
 * that later checks become stricter. An action that may open a modal box needs closer_.Arm()
 * first, or the run would hang in the box.
 */
#include "tests/soak/Soak.h"

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/TForm1.h"
#include "app/TInfoBox.h"
#include "app/horizontal/TForm1Horizontal.h"
#include "app/horizontal/WindowSettings12.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "logic/numeric/Extended.h"
#include "logic/text/FixedWidthText.h"
#include "platform/OpenDocument.h"
#include "tests/soak/FieldRules.h"
#include "ui_Form1.h"

// AddressSanitizer keeps freed memory in quarantine and adds its shadow: the
// peak then says nothing about the program's own memory.
#if defined(__SANITIZE_ADDRESS__)
#define LUMIQUOT_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC defines __SANITIZE_ADDRESS__, Clang answers through __has_feature. Either way the macro
// makes Run() leave out the memory comparison.
#define LUMIQUOT_SOAK_ASAN 1
#endif
#endif

namespace {

// The values index kKindNames and counts_, so the order must match the names. kResize has to stay
// last, because Run() prints the counts up to it.
enum Kind { kOver, kOff, kBar, kButton, kAbout, kHelp, kResize };
const char* const kKindNames[] = {"pointer over the diagram",
                                  "pointer off the diagram",
                                  "scroll bar",
                                  "drawing button",
                                  "About box",
                                  "help (document missing)",
                                  "resize"};

// Field indices.
enum { kV, kK, kT, kTZ, kX, kTE, kTR, kFieldCount };

// Compared with the whole text of the box, line break included.
const QString kWarning1 =
    QStringLiteral("Lichtblitz wird von Zweistein nicht\ninnerhalb des Diagramms empfangen!");
const QString kWarning2 = QStringLiteral(
    "Reflektierter Lichtblitz wird von Einstein nicht\ninnerhalb des Diagramms empfangen!");

// A line of /proc/self/status in KiB: "VmHWM" the peak resident set size,
// "VmRSS" the current one.
std::int64_t StatusKiB(const char* key) {
    // A line looks like "VmHWM:    51200 kB"; stoll skips the blanks after the colon and stops
    // before the unit.
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stoll(line.substr(prefix.size()));
    // No such line, as on a system without /proc. Run() takes a negative value as "not measured".
    return -1;
}
std::int64_t PeakKiB() { return StatusKiB("VmHWM"); }

QString Text(float v) { return QString::fromLatin1(NumberFieldText(v)); }

// The texts a bar's fields must show for its position.
std::vector<QString> ExpectedTexts(int field, int position) {
    // The first text is for the bar's own field, the second for the one coupled to it, in the
    // order of the bar's fields.
    switch (field) {
        case kV: {
            // k is computed from v after its rounding to float, and rounded once itself. Position
            // 60 gives v = 0.6 and k = √(1.6 / 0.4) = 2.
            const float v = static_cast<float>(Extended(position) / Extended(100));
            return {Text(v), Text(static_cast<float>(Sqrt((Extended(1) + v) / (Extended(1) - v))))};
        }
        case kK: {
            // The way back: position 200 gives k = 2 and v = (4 − 1) / (4 + 1) = 0.6.
            const float k = static_cast<float>(Extended(position) / Extended(100));
            const Extended kk = Extended(k) * k;
            return {Text(k), Text(static_cast<float>((kk - Extended(1)) / (kk + Extended(1))))};
        }
        default:
            return {Text(static_cast<float>(Extended(position) / Extended(10)))};
    }
}

}  // namespace

Soak::Soak(const SoakOptions& options) : options_(options), rng_(options.seed) {
    if (options_.horizontal)
        form_ = std::make_unique<TForm1Horizontal>();
    else
        form_ = std::make_unique<TForm1>();
    infoBox_ = std::make_unique<TInfoBox>();
    if (options_.horizontal) ApplyInfoBoxSettings12(infoBox_.get());
    form_->setInfoBox(infoBox_.get());
    // No desktop program is ever started: the help document is always missing.
    SetDocumentOpener([](const QString&) { return shellresult::FileNotFound; });

    Ui::TForm1& ui = *form_->ui();
    // The order must be that of the field indices kV to kTR, which are used to index fields_ and
    // the results of FieldTexts(). Each field keeps its start text and counts as not yet written.
    for (TSingEdit* e : {ui.vEDit, ui.lumiquotEdit, ui.TEDit, ui.t_Zweistein, ui.xEinsteinEdit,
                         ui.tEinsteinEdit, ui.T_R_Edit})
        fields_.push_back({e, e->text(), false});
    // The bar's own field comes first, since MoveBar() passes fields[0] to ExpectedTexts(). v and
    // k move each other's field, T stands alone.
    bars_ = {{ui.vScroll, {kV, kK}}, {ui.kScroll, {kK, kV}}, {ui.TScroll, {kT}}};
    // PressButton() relies on this order: index 0 is treated apart, the others look up their line
    // count by index.
    buttons_ = {ui.BitBtn1, ui.KSBtn, ui.W2Btn, ui.GleichZeitBtn, ui.GleichOrtBtn, ui.KS2Btn};
    separator_ = QLocale::system().decimalPoint();

    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) Fault("the window was not exposed");
    // Read once the window is shown, as Resize() returns to this size.
    fullSize_ = form_->size();
}

// Takes back the opener set in the constructor, which is not tied to this object's lifetime.
Soak::~Soak() { SetDocumentOpener({}); }

void Soak::Fault(const std::string& what) {
    ++faults_;
    // Printing stops after 30 faults, counting goes on; Run() gives up at 1000.
    if (faults_ <= 30)
        std::printf("FAULT after event %llu: %s\n", static_cast<unsigned long long>(event_),
                    what.c_str());
}

std::vector<QString> Soak::FieldTexts() const {
    std::vector<QString> out;
    for (const Field& f : fields_) out.push_back(f.edit->text());
    return out;
}

// ---- events ------------------------------------------------------------------

void Soak::PointerOverDiagram() {
    TKoordinatensystem* ks = form_->ui()->MinKS;
    // Whole pixels from 0 to 475, and one time in eight a fraction added, so the largest value is
    // 475.99, still inside the 476 wide diagram.
    auto coordinate = [&] { return Pick(476) + (Pick(8) == 0 ? Pick(100) / 100.0 : 0.0); };
    const QPointF pos(coordinate(), coordinate());
    // Of 20 draws 16 move without a button, 3 with the left and 1 with the right one held.
    const int b = Pick(20);
    const Qt::MouseButtons buttons = b < 16   ? Qt::NoButton
                                     : b < 19 ? Qt::LeftButton
                                              : Qt::RightButton;
    const Qt::KeyboardModifiers mods = Pick(10) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
    // The generation tells whether the picture was drawn anew; a movement may change the readouts
    // but not the picture.
    const std::uint64_t picture = ks->Canvas().generation();
    QMouseEvent move(QEvent::MouseMove, pos, ks->mapToGlobal(pos), Qt::NoButton, buttons, mods);
    QCoreApplication::sendEvent(ks, &move);
    // Set before the check, which would otherwise still demand the start texts.
    moved_ = true;
    CheckReadouts();
    if (ks->Canvas().generation() != picture) Fault("a pointer movement changed the picture");
}

void Soak::PointerOffDiagram() {
    Ui::TForm1& ui = *form_->ui();
    // Both readouts have to survive the leave event and the movement over another control.
    const QString s = ui.EreignisEdit->text(), s2 = ui.Ereignis2Edit->text();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(ui.MinKS, &leave);
    QWidget* targets[] = {ui.Panel1, ui.ClientArea, ui.PageControl1, ui.vEDit};
    QWidget* target = targets[Pick(4)];
    QPointF pos(Pick(target->width()), Pick(target->height()));
    // The diagram covers 2 to 477 in both directions, so the points are drawn from the strip at
    // the left, x 0 or 1, or at the bottom, y 478 or 479.
    if (target == ui.Panel1)  // its bevels, around the diagram
        pos = Pick(2) ? QPointF(Pick(2), Pick(480)) : QPointF(Pick(480), 478 + Pick(2));
    // max() keeps the bound for Pick at 1 or more when the area is 500 wide or less.
    if (target == ui.ClientArea)  // right of the panel
        pos.setX(500 + Pick(std::max(1, target->width() - 500)));
    QMouseEvent move(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton,
                     Pick(4) ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    if (ui.EreignisEdit->text() != s || ui.Ereignis2Edit->text() != s2)
        Fault("a pointer movement off the diagram changed a readout");
}

void Soak::MoveBar() {
    const Bar& b = bars_[Pick(3)];
    QScrollBar* bar = b.bar;
    const int before = bar->value();
    const std::vector<QString> texts = FieldTexts();
    if (Pick(2)) {
        static const QAbstractSlider::SliderAction actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
        bar->triggerAction(actions[Pick(6)]);
    } else {
        // Reaches three steps past either end: for a range of 1 to 99 the values run from −2 to
        // 102. Qt's slider has to clamp them.
        bar->setValue(bar->minimum() - 3 + Pick(bar->maximum() - bar->minimum() + 7));
    }
    const int after = bar->value();
    if (after < bar->minimum() || after > bar->maximum())
        Fault(bar->objectName().toStdString() + " left its range");
    // Starts from the old texts, so a bar that did not move must change nothing, and one that
    // moved only its own and its coupled field.
    std::vector<QString> want = texts;
    if (after != before) {
        const std::vector<QString> expected = ExpectedTexts(b.fields[0], after);
        for (std::size_t i = 0; i < b.fields.size(); ++i) {
            want[b.fields[i]] = expected[i];
            // From here on the start text is no longer accepted in this field.
            fields_[b.fields[i]].written = true;
        }
    }
    const std::vector<QString> now = FieldTexts();
    // Compares the seven fields, not just the bar's, to catch a bar that writes into a field it
    // does not own.
    for (int i = 0; i < kFieldCount; ++i)
        if (now[i] != want[i])
            Fault(bar->objectName().toStdString() + " " + std::to_string(before) + " -> " +
                  std::to_string(after) + ": " + fields_[i].edit->objectName().toStdString() +
                  " shows '" + now[i].toStdString() + "', expected '" + want[i].toStdString() +
                  "'");
}

void Soak::PressButton() {
    Ui::TForm1& ui = *form_->ui();
    const int which = Pick(static_cast<int>(buttons_.size()));
    QAbstractButton* button = buttons_[which];
    // A user can press only the buttons of the sheet in front.
    ui.PageControl1->setCurrentWidget(which == 0 ? ui.TabSheet1 : ui.TabSheet2);
    // Taken after the change of sheet, so that a difference comes from the button.
    const std::vector<QString> texts = FieldTexts();
    closer_.Arm();
    button->click();
    // click() returns once its boxes are closed, so the count belongs to this press.
    const std::uint32_t boxes = closer_.TakeCount();
    const std::vector<QString> now = FieldTexts();
    const std::string name = button->objectName().toStdString();

    // v, k and T are inputs; a button may read them but not write them.
    for (int i : {kV, kK, kT})
        if (now[i] != texts[i])
            Fault(name + " changed " + fields_[i].edit->objectName().toStdString());

    // The comparison adds 1 for each solid line; lines of another style and other drawing
    // operations are passed over.
    int solid = 0;
    for (const CanvasOp& op : ui.MinKS->Canvas().ops())
        if (const auto* l = std::get_if<CanvasLine>(&op)) solid += l->style == psSolid;
    // Solid lines after the grid: world lines, light paths, frame lines.
    int expected = 0;
    if (which != 0) {
        if (boxes) Fault(name + " showed a box");
        if (now != texts) Fault(name + " changed a number field");
        // Indexed like buttons_. Entry 0 is not reached, as that button takes the other branch;
        // the last, KS2Btn, expects 2 + 4 + 5 + 1 = 12 lines.
        static const int kLines[] = {0, 1, 2, 2 + 4, 2 + 5 + 1, 2 + 4 + 5 + 1};
        expected = kLines[which];
    } else {
        // This button writes the four result fields, so their start texts no longer count.
        for (int i : {kTZ, kX, kTE, kTR}) fields_[i].written = true;
        // Four lines when both receptions lie inside the diagram. The first warning leaves two,
        // the second three, because the light paths that are not received are missing.
        expected = 4;
        if (boxes > 1) Fault("Zeichne showed " + std::to_string(boxes) + " boxes");
        if (boxes == 1) {
            const SeenModal& m = closer_.Last();
            if (m.title != QLatin1String("Warnung"))
                Fault("warning titled " + m.title.toStdString());
            if (m.text == kWarning1) {
                ++warnings_[0];
                expected = 2;
                // Without a first reception there is no reflection to report, so these fields show
                // zero. The field at kTZ is left out.
                for (int i : {kX, kTE, kTR})
                    if (now[i] != QLatin1String("  0.0000"))
                        Fault("first warning, but " + fields_[i].edit->objectName().toStdString() +
                              " shows '" + now[i].toStdString() + "'");
            } else if (m.text == kWarning2) {
                ++warnings_[1];
                expected = 3;
                // Right at the edge both outcomes pass: from 19.9999 to 20 a second warning is
                // accepted here, and its absence is accepted below.
                if (fields_[kTR].edit->Number() < 19.9999f) Fault("second warning with TR < 20");
            } else {
                Fault("unexpected warning text: " + m.text.toStdString());
            }
        } else if (fields_[kTR].edit->Number() > 20.0f) {
            Fault("no warning with TR > 20");
        }
    }
    if (solid != expected)
        Fault(name + " left " + std::to_string(solid) + " solid lines, expected " +
              std::to_string(expected));
    CheckNumberFields();
}

void Soak::OpenAbout() {
    closer_.Arm();
    form_->ui()->Info1->trigger();
    // Exactly one box is expected; its class is compared too, as the title alone would not tell
    // the dialog from a message box.
    const std::uint32_t boxes = closer_.TakeCount();
    if (boxes != 1 || closer_.Last().className != QLatin1String("TInfoBox") ||
        closer_.Last().title != QLatin1String("Info"))
        Fault("Info showed " + std::to_string(boxes) + " boxes, last '" +
              closer_.Last().title.toStdString() + "'");
    if (infoBox_->isVisible()) Fault("the About box is still visible after closing");
}

void Soak::OpenHelp() {
    // The opener set in the constructor reports a missing file, so this action has to end in the
    // error box.
    closer_.Arm();
    form_->ui()->Erluterung1->trigger();
    const std::uint32_t boxes = closer_.TakeCount();
    if (boxes != 1 || closer_.Last().title != QLatin1String("Fehler") ||
        closer_.Last().text != QLatin1String("lumiquot.pdf-Datei nicht gefunden!"))
        Fault("Erläuterung without the document showed " + std::to_string(boxes) +
              " boxes, last '" + closer_.Last().title.toStdString() +
              "': " + closer_.Last().text.toStdString());
}

void Soak::Resize() {
    // Shrinking and restoring take turns, so the events in between run in both sizes.
    if (!small_) {
        const bool smallest = Pick(3) == 0;
        // From 50 up to the full width: with a width of 800, 50 + Pick(751) ends at 800. One time
        // in three both sides take the minimum of 50.
        const int w = smallest ? 50 : 50 + Pick(fullSize_.width() - 49);
        const int h = smallest ? 50 : 50 + Pick(fullSize_.height() - 49);
        form_->resize(w, h);
    } else {
        form_->resize(fullSize_);
    }
    small_ = !small_;
    // Lets the resize and its layout work take effect before the geometry is read.
    QCoreApplication::processEvents();
    Ui::TForm1& ui = *form_->ui();
    // No control moves or grows with the window.
    if (ui.Panel1->geometry() != QRect(16, 30, 480, 480) ||
        ui.MinKS->geometry() != QRect(2, 2, 476, 476))
        Fault("a resize moved the panel or the diagram");
}

// ---- checks ------------------------------------------------------------------

void Soak::CheckNumberFields() {
    for (const Field& f : fields_)
        if (!NumberFieldFollowsItsRule(*f.edit, f.start, f.written))
            Fault(f.edit->objectName().toStdString() + " shows '" + f.edit->text().toStdString() +
                  "', not the text of its value");
}

void Soak::CheckReadouts() {
    Ui::TForm1& ui = *form_->ui();
    const QString s = ui.EreignisEdit->text(), s2 = ui.Ereignis2Edit->text();
    // Until the pointer has been over the diagram the readouts hold their start texts. "(0; 0)" is
    // not in readout form, hence the return before the checks below.
    if (!moved_) {
        if (s != QLatin1String("(0; 0)") || !s2.isEmpty())
            Fault("readouts changed before any pointer movement");
        return;
    }
    if (!IsReadout(s, false, separator_)) Fault("S readout '" + s.toStdString() + "'");
    if (!IsReadout(s2, true, separator_)) Fault("S' readout '" + s2.toStdString() + "'");
}

// Run between events as well, to find changes that came with delayed work and not with the last
// action.
void Soak::CheckAll() {
    CheckNumberFields();
    CheckReadouts();
    for (const Bar& b : bars_)
        if (b.bar->value() < b.bar->minimum() || b.bar->value() > b.bar->maximum())
            Fault(b.bar->objectName().toStdString() + " out of its range");
}

// ---- the run -----------------------------------------------------------------

std::uint64_t Soak::Run() {
    const auto start = std::chrono::steady_clock::now();
    // Stays −1 if the warm-up count is never reached, and then growth is not judged.
    std::int64_t warm = -1;
    // event_ is a member so that Fault() can print it.
    for (event_ = 0; event_ < options_.events && faults_ < 1000; ++event_) {
        // Out of 100000 draws about 90000 move over the diagram, 4000 off it, 5000 move a bar, 700
        // press a button, 100 open About, 50 the help, and 150 resize.
        const int r = Pick(100000);
        // Pointer movements are the bulk; repaints and boxes a small part.
        const Kind kind = r < 90000   ? kOver
                          : r < 94000 ? kOff
                          : r < 99000 ? kBar
                          : r < 99700 ? kButton
                          : r < 99800 ? kAbout
                          : r < 99850 ? kHelp
                                      : kResize;
        ++counts_[kind];
        switch (kind) {
            case kOver:
                PointerOverDiagram();
                break;
            case kOff:
                PointerOffDiagram();
                break;
            case kBar:
                MoveBar();
                break;
            case kButton:
                PressButton();
                break;
            case kAbout:
                OpenAbout();
                break;
            case kHelp:
                OpenHelp();
                break;
            case kResize:
                Resize();
                break;
        }
        if ((event_ + 1) % 1000 == 0) {
            QCoreApplication::processEvents();
            // processEvents() leaves DeferredDelete events in the queue. Without this call deleted
            // objects would pile up and look like growing memory.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            CheckAll();
        }
        // The peak can only rise, so the value after the warm-up is the base for the growth of the
        // rest of the run.
        if (event_ + 1 == options_.warmup) warm = PeakKiB();
        if ((event_ + 1) % 100000 == 0)
            std::printf("  after %7llu events: peak RSS %lld KiB, RSS %lld KiB\n",
                        static_cast<unsigned long long>(event_ + 1),
                        static_cast<long long>(PeakKiB()),
                        static_cast<long long>(StatusKiB("VmRSS")));
    }
    // The loop checks after each thousandth event; this covers the events after the last such
    // check.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CheckAll();
    const std::int64_t peak = PeakKiB();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("%s: %llu events in %.1f s (seed %u)\n",
                options_.horizontal ? "TForm1Horizontal" : "TForm1",
                static_cast<unsigned long long>(event_), seconds, options_.seed);
    for (int k = 0; k <= kResize; ++k)
        std::printf("  %-26s %llu\n", kKindNames[k], static_cast<unsigned long long>(counts_[k]));
    std::printf("  warnings: first %llu, second %llu; boxes answered %llu\n",
                static_cast<unsigned long long>(warnings_[0]),
                static_cast<unsigned long long>(warnings_[1]),
                static_cast<unsigned long long>(closer_.Total()));
    std::printf("  peak RSS after %llu events: %lld KiB, at the end: %lld KiB\n",
                static_cast<unsigned long long>(options_.warmup), static_cast<long long>(warm),
                static_cast<long long>(peak));

#ifdef LUMIQUOT_SOAK_ASAN
    std::printf("  (built with AddressSanitizer: peak memory not compared)\n");
    // Uses the mark for "not measured", which switches off the comparison below.
    warm = -1;
#endif
    if (warm >= 0 && peak - warm > options_.allowedGrowthKiB)
        Fault("peak RSS grew by " + std::to_string(peak - warm) + " KiB after the first " +
              std::to_string(options_.warmup) + " events");
    // 100000 events bring about 700 button presses, a sixth of them, some 117, on the button that
    // can warn. Shorter runs are not judged by this.
    if (event_ >= 100000 && (warnings_[0] == 0 || warnings_[1] == 0))
        Fault("a warning path was never taken");
    return faults_;
}
