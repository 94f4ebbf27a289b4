// The browser's RGBA canvas against the desktop: for each drawing button of both
// programs and the drawings of the lessons (flash train, twins, velocity
// addition), the pure drawing onto PixelCanvas gives the diagram's picture pixel
// for pixel outside the text cells (at 1, and at device pixel ratios 1.5, 2 and
// 3 the picture TCanvas renders again), the same texts at the same places, and
// leaves the diagram's pen where the window leaves it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <functional>
#include <string>

#include "Form1Fixture.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "logic/drawing/AdditionDrawing.h"
#include "logic/drawing/ButtonDrawings.h"
#include "logic/drawing/FlashTrainDrawing.h"
#include "logic/drawing/PixelCanvas.h"
#include "logic/drawing/TwinDrawing.h"
#include "ui_AdditionBox.h"
#include "ui_ZwillingeBox.h"

namespace {

// Blitzfolge: "Zeichne" with the menu's "Blitzfolge" on. Zwillinge: "Reise
// zeichnen" of the twins' tool window (ZwillingeBlitze: with Zweistein's own
// flashes). Addition: "Dreistein zeichnen" at u.
enum class Button {
    KS,
    W2,
    Zeichne,
    GleichZeit,
    GleichOrt,
    KS2,
    Blitzfolge,
    Zwillinge,
    ZwillingeBlitze,
    Addition
};

// One row of the parameter table. The positions are whole scroll bar steps: 50 and 20 stand for v
// = 0.5 and T = 2.
struct PixelCase {
    const char* name;
    Build build;
    Button button;
    int vPosition;       // v = position / 100
    int TPosition;       // T = position / 10
    TPenMode mode;       // the diagram's Stiftart
    int uPosition = 50;  // Addition: u = position / 100
};

// Draws through the window, as a user would. The scroll bars and the pen mode must be set before;
// uPosition counts for Addition alone.
void Press(TForm1& form, Button b, int uPosition) {
    switch (b) {
        case Button::KS:
            form.KSBtnClick();
            break;
        case Button::W2:
            form.W2BtnClick();
            break;
        case Button::Zeichne:
            form.BitBtn1Click();
            break;
        case Button::GleichZeit:
            form.GleichZeitBtnClick();
            break;
        case Button::GleichOrt:
            form.GleichOrtBtnClick();
            break;
        case Button::KS2:
            form.KS2BtnClick();
            break;
        case Button::Blitzfolge:
            // The menu item is checked before the click, so that this drawing already includes the
            // flash train. It stays checked, which does no harm to other cases because each one
            // makes its own form.
            form.ui()->Blitzfolge1->setChecked(true);
            form.BitBtn1Click();
            break;
        case Button::Zwillinge:
            form.Teaching()->Twins()->DrawJourney();
            break;
        case Button::ZwillingeBlitze:
            form.Teaching()->Twins()->DrawJourney();
            // Switched on, the journey shown is drawn again with the flashes.
            form.Teaching()->Twins()->Box()->ui()->ZweisteinBlitzeBox->setChecked(true);
            break;
        case Button::Addition:
            form.Teaching()->Addition()->SetUPosition(uPosition);
            form.Teaching()->Addition()->DrawDreistein();
            break;
    }
}

// Repeats with the pure functions what Press did in the window, so each button needs a matching
// branch in both. It must run after Press, because the Addition branch reads fields of a box that
// Press has filled.
void DrawPure(TForm1& form, EventPen& pen, Button b, float v, float k, float T) {
    switch (b) {
        case Button::KS:
            drawing::DrawKS(pen);
            break;
        case Button::W2:
            drawing::DrawW2(pen, v);
            break;
        case Button::Zeichne:
            drawing::DrawConstruction(pen, v, k, T);
            break;
        case Button::GleichZeit:
            drawing::DrawGleichZeit(pen, v);
            break;
        case Button::GleichOrt:
            drawing::DrawGleichOrt(pen, v);
            break;
        case Button::KS2:
            drawing::DrawKS2(pen, v);
            break;
        case Button::Blitzfolge:
            // Both parts share one pen, the train coming last, so the pen's final colour and
            // place, which the test compares, are those after the train.
            drawing::DrawConstruction(pen, v, k, T);
            drawing::DrawFlashTrain(pen, v, k, T);
            break;
        case Button::Zwillinge:
        case Button::ZwillingeBlitze:
            // The journey is worked out from the pen's diagram first and then drawn; the last
            // argument is true just for the variant with flashes.
            drawing::DrawTwins(pen, drawing::TwinJourneyOn(pen, v, k, T), T,
                               b == Button::ZwillingeBlitze);
            break;
        case Button::Addition: {
            // u and k2 come from the box's own fields, not from uPosition, so both drawings start
            // from the numbers the window shows.
            const Ui::TAdditionBox& box = *form.Teaching()->Addition()->Box()->ui();
            const float u = box.uEdit->Number(), k2 = box.k2Edit->Number();
            drawing::DrawAddition(pen, drawing::AdditionOn(pen, v, k, k2, T, u), v, T);
            break;
        }
    }
}

class PureDrawingPixels : public ::testing::TestWithParam<PixelCase> {};

// The button is pressed once in a real window, and its picture, texts and final pen state become
// the reference. For each ratio the pure drawing then starts from the same earlier plot on a new
// canvas and is compared with that reference.
TEST_P(PureDrawingPixels, EqualTheDiagramsPictureAtEveryRatio) {
    const PixelCase& pc = GetParam();
    std::unique_ptr<TForm1> form = MakeForm(pc.build);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Ui::TForm1& ui = *form->ui();
    TKoordinatensystem* ks = ui.MinKS;
    ks->setStiftart(pc.mode);
    ui.vScroll->setValue(pc.vPosition);
    ui.TScroll->setValue(pc.TPosition);
    // Copied after the mode and the scroll bars are set but before the press, since drawing moves
    // the pen. Every ratio starts from this state.
    const DiagramPlot before = ks->Plot();
    {
        // Lives just for this block, around the press, where an unanswered modal box would hold up
        // the test.
        ModalAnswerer answer;
        Press(*form, pc.button, pc.uPosition);
    }
    // Read back from the fields instead of dividing the scroll positions, so that both sides
    // calculate with the same float values.
    const float v = ui.vEDit->Number(), k = ui.lumiquotEdit->Number(), T = ui.TEDit->Number();
    const TCanvas& desk = ks->Canvas();
    const QFontMetrics fm(ks->font());
    const TimeAxis axis = pc.build == Build::V12 ? TimeAxis::Right : TimeAxis::Up;

    // The desktop's texts, and their cells (which the pixel canvas leaves to the page).
    std::vector<CanvasTextItem> deskTexts;
    std::vector<QRect> cells;
    // The index is needed besides the operation itself, because textAdvance looks the width up by
    // operation number.
    for (std::size_t i = 0; i < desk.ops().size(); ++i)
        if (const auto* t = std::get_if<CanvasText>(&desk.ops()[i])) {
            deskTexts.push_back({t->pos.x(), t->pos.y(), t->text.toStdString(), t->color});
            cells.push_back(QRect(t->pos, QSize(desk.textAdvance(i), fm.height())));
        }
    // Without any text the comparison of the two text lists below could pass by both being empty.
    ASSERT_FALSE(cells.empty());

    for (double ratio : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(std::string(pc.name) + " at " + std::to_string(ratio));
        PixelCanvas canvas(ks->Width(), ks->Height(), ratio);
        canvas.Clear(desk.background());
        // The same metrics as for the cells above, so places that depend on a text's width agree.
        // A string_view need not end in a zero byte, hence the explicit size.
        canvas.SetTextMetrics(
            [&](std::string_view s) {
                return fm.horizontalAdvance(QString::fromUtf8(s.data(), qsizetype(s.size())));
            },
            fm.height());
        // The pen works on this plot and changes it; with a shared one, the second ratio would
        // start where the first ended.
        DiagramPlot plot = before;
        EventPen pen(plot, canvas, axis);
        DrawPure(*form, pen, pc.button, v, k, T);

        // Order, position, wording and colour must all agree. The expected list is the same for
        // every ratio, as text positions are in logical units, not device pixels.
        EXPECT_EQ(canvas.Texts(), deskTexts);
        EXPECT_EQ(plot.graphColor, ks->GraphFarbe());
        EXPECT_EQ(plot.column, ks->xint());
        EXPECT_EQ(plot.row, ks->yint());

        const QImage want = ratio == 1.0 ? desk.image() : desk.renderAt(ratio);
        // These stop the test on a mismatch, because the loops below use the desktop picture's
        // size to read from both pictures.
        ASSERT_EQ(canvas.DeviceWidth(), want.width());
        ASSERT_EQ(canvas.DeviceHeight(), want.height());
        // The text cells in device pixels, a pixel wider all round for the glyphs.
        std::vector<bool> skip(std::size_t(want.width()) * std::size_t(want.height()), false);
        for (const QRect& c : cells) {
            // A cell at 10,5 of 21 by 13 at ratio 1.5 becomes 15,7.5 of 31.5 by 19.5. Rounded
            // outwards it covers x 15 to 46 and y 7 to 26, and with the margin x 14 to 47 and y 6
            // to 27. The intersection keeps the indices into `skip` in range for texts at the
            // edge.
            const QRect r = QRectF(QPointF(c.topLeft()) * ratio, QSizeF(c.size()) * ratio)
                                .toAlignedRect()
                                .adjusted(-1, -1, 1, 1)
                                .intersected(want.rect());
            // QRect's bottom() and right() are the last row and column inside, hence <=. An empty
            // intersection gives no rounds.
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    skip[std::size_t(y) * std::size_t(want.width()) + std::size_t(x)] = true;
        }
        int misses = 0, lit = 0;
        // Serves only to count lit pixels; the comparison itself does not depend on it.
        const std::uint32_t background = canvas.PixelAt(0, 0);
        for (int y = 0; y < want.height(); ++y) {
            // Reading a row as QRgb needs an image format with 32 bits per pixel.
            const auto* row = reinterpret_cast<const QRgb*>(want.constScanLine(y));
            for (int x = 0; x < want.width(); ++x) {
                if (skip[std::size_t(y) * std::size_t(want.width()) + std::size_t(x)]) continue;
                // Drops the alpha byte, as PixelAt's values are compared without one: 0xFFC0DCC0
                // becomes 0xC0DCC0.
                const std::uint32_t d = row[x] & 0xFFFFFFu;
                lit += d != background;
                // The count rises only where the pixels differ. With 300 differences the first
                // five are reported singly, and the check after the loops gives the total.
                if (canvas.PixelAt(x, y) != d && ++misses <= 5)
                    ADD_FAILURE() << "device pixel " << x << "," << y << ": " << std::hex
                                  << canvas.PixelAt(x, y) << ", the desktop has " << d;
            }
        }
        EXPECT_EQ(misses, 0);
        // The comparison saw lines, not an empty picture.
        EXPECT_GT(lit, 1000);
    }
}

constexpr Build L1 = Build::V11, L2 = Build::V12;

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. In l1_Zeichne_echo_outside, 80 and 30 give v = 0.8 and T = 3. The seventh value
// is u's position, given just for Addition; the other rows keep the default of 50.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PureDrawingPixels,
    ::testing::Values(
        PixelCase{"l1_KS", L1, Button::KS, 50, 20, pmCopy},
        PixelCase{"l1_W2", L1, Button::W2, 50, 20, pmCopy},
        PixelCase{"l1_Zeichne", L1, Button::Zeichne, 50, 20, pmCopy},
        PixelCase{"l1_Zeichne_echo_outside", L1, Button::Zeichne, 80, 30, pmCopy},
        PixelCase{"l1_Zeichne_not_received", L1, Button::Zeichne, 90, 80, pmCopy},
        PixelCase{"l1_GleichZeit", L1, Button::GleichZeit, 50, 20, pmCopy},
        PixelCase{"l1_GleichOrt", L1, Button::GleichOrt, 30, 20, pmCopy},
        PixelCase{"l1_KS2", L1, Button::KS2, 50, 20, pmCopy},
        PixelCase{"l1_KS2_slowest", L1, Button::KS2, 1, 10, pmCopy},
        PixelCase{"l1_KS2_fastest", L1, Button::KS2, 99, 100, pmCopy},
        PixelCase{"l1_KS2_xor", L1, Button::KS2, 70, 20, pmXor},
        PixelCase{"l1_Zeichne_xor", L1, Button::Zeichne, 50, 35, pmXor},
        PixelCase{"l1_Blitzfolge", L1, Button::Blitzfolge, 50, 10, pmCopy},
        PixelCase{"l1_Blitzfolge_xor", L1, Button::Blitzfolge, 30, 15, pmXor},
        PixelCase{"l1_Zwillinge", L1, Button::Zwillinge, 50, 20, pmCopy},
        PixelCase{"l1_Zwillinge_flashes", L1, Button::ZwillingeBlitze, 60, 30, pmCopy},
        PixelCase{"l1_Zwillinge_turn_outside", L1, Button::Zwillinge, 90, 50, pmCopy},
        PixelCase{"l1_Zwillinge_xor", L1, Button::ZwillingeBlitze, 40, 20, pmXor},
        PixelCase{"l1_Addition", L1, Button::Addition, 50, 20, pmCopy, 50},
        PixelCase{"l1_Addition_relay_outside", L1, Button::Addition, 90, 60, pmCopy, 30},
        PixelCase{"l1_Addition_xor", L1, Button::Addition, 30, 30, pmXor, 60},
        PixelCase{"l2_KS", L2, Button::KS, 50, 20, pmCopy},
        PixelCase{"l2_W2", L2, Button::W2, 50, 20, pmCopy},
        PixelCase{"l2_Zeichne", L2, Button::Zeichne, 50, 20, pmCopy},
        PixelCase{"l2_Zeichne_echo_outside", L2, Button::Zeichne, 80, 30, pmCopy},
        PixelCase{"l2_Zeichne_not_received", L2, Button::Zeichne, 90, 80, pmCopy},
        PixelCase{"l2_GleichZeit", L2, Button::GleichZeit, 50, 20, pmCopy},
        PixelCase{"l2_GleichOrt", L2, Button::GleichOrt, 30, 20, pmCopy},
        PixelCase{"l2_KS2", L2, Button::KS2, 50, 20, pmCopy},
        PixelCase{"l2_KS2_slowest", L2, Button::KS2, 1, 10, pmCopy},
        PixelCase{"l2_KS2_fastest", L2, Button::KS2, 99, 100, pmCopy},
        PixelCase{"l2_KS2_xor", L2, Button::KS2, 70, 20, pmXor},
        PixelCase{"l2_Blitzfolge", L2, Button::Blitzfolge, 60, 12, pmCopy},
        PixelCase{"l2_Zwillinge", L2, Button::Zwillinge, 50, 20, pmCopy},
        PixelCase{"l2_Zwillinge_flashes", L2, Button::ZwillingeBlitze, 60, 30, pmCopy},
        PixelCase{"l2_Zwillinge_back_outside", L2, Button::Zwillinge, 80, 40, pmCopy},
        PixelCase{"l2_Addition", L2, Button::Addition, 50, 20, pmCopy, 50},
        PixelCase{"l2_Addition_reception_outside", L2, Button::Addition, 70, 40, pmCopy, 80},
        PixelCase{"l2_GleichOrt_notxor", L2, Button::GleichOrt, 60, 20, pmNotXor}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
