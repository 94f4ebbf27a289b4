#include "components/Ks/KsKeyboardCursor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "components/Ks/TKoordinatensystem.h"
#include "platform/FocusFrame.h"

namespace {
// Half the length of each arm of the crosshair, in pixels.
constexpr int kArm = 10;
}  // namespace

TKsKeyboardCursor::TKsKeyboardCursor(TKoordinatensystem* ks) : QObject(ks), ks_(ks) {
    ks_->installEventFilter(this);
    // A click gives the focus, and Tab as one more stop after the window's last
    // one, so that keyboard users reach the readouts without a pointer.
    ks_->setFocusPolicy(Qt::StrongFocus);
    overlay_ = ks_->addOverlay([this](QPainter& p) { Paint(p); });
}

TKsKeyboardCursor::~TKsKeyboardCursor() = default;

QPoint TKsKeyboardCursor::Origin() const {
    const KsMapping& m = ks_->Mapping();
    return {m.PixelX(m.NormX(0.0f)), m.PixelY(m.NormY(0.0f), ks_->Height())};
}

QRect TKsKeyboardCursor::PlotRect() const {
    const KsMapping& m = ks_->Mapping();
    const int h = ks_->Height();
    return QRect(QPoint(m.PixelX(0.0f), m.PixelY(1.0f, h)),
                 QPoint(m.PixelX(1.0f), m.PixelY(0.0f, h)))
        .normalized();
}

bool TKsKeyboardCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ks_) return false;
    switch (event->type()) {
        case QEvent::KeyPress:
            return KeyPressed(static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress: {
            // Keys go on from where the pointer was clicked.
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            pos_ = QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
            placed_ = true;
            ks_->update();
            break;
        }
        case QEvent::MouseMove:
            // The crosshair stays on the pixel the readouts were last read at.
            if (placed_) {
                const QPointF at = static_cast<QMouseEvent*>(event)->position();
                pos_ = QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
                if (ks_->hasFocus()) ks_->update();
            }
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            ks_->update();
            break;
        default:
            break;
    }
    return false;
}

bool TKsKeyboardCursor::KeyPressed(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const int step = (mods & Qt::ShiftModifier) ? 10 : 1;
    const QPoint from = placed_ ? pos_ : Origin();
    QPoint to = from;
    switch (event->key()) {
        case Qt::Key_Left:
            to.rx() -= step;
            break;
        case Qt::Key_Right:
            to.rx() += step;
            break;
        case Qt::Key_Up:
            to.ry() -= step;
            break;
        case Qt::Key_Down:
            to.ry() += step;
            break;
        case Qt::Key_Home:
            to = Origin();
            break;
        default:
            return false;
    }
    StepTo(to, mods);
    return true;
}

void TKsKeyboardCursor::StepTo(QPoint pixel, Qt::KeyboardModifiers modifiers) {
    // The crosshair stays on the control, as the pointer must to be read.
    pixel.setX(std::clamp(pixel.x(), 0, std::max(0, ks_->Width() - 1)));
    pixel.setY(std::clamp(pixel.y(), 0, std::max(0, ks_->Height() - 1)));
    pos_ = pixel;
    placed_ = true;
    ks_->update();
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ssShift;
    if (modifiers & Qt::AltModifier) shift |= ssAlt;
    if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
    emit ks_->MouseMoved(shift, pixel.x(), pixel.y());
    emit Stepped(pixel);
}

void TKsKeyboardCursor::Paint(QPainter& p) const {
    if (!ks_->hasFocus()) return;
    // The focus frame along the control's edge, in the margin that holds no
    // grid, so that it never covers the plot.
    DrawFocusFrame(p, ks_, ks_->rect().adjusted(1, 1, -1, -1));
    if (!placed_) return;
    // A plain black cross of one pixel wide arms through the crosshair's pixel.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(pos_.x() - kArm, pos_.y(), 2 * kArm + 1, 1), Qt::black);
    p.fillRect(QRect(pos_.x(), pos_.y() - kArm, 1, 2 * kArm + 1), Qt::black);
}
