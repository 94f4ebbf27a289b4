/*
 * Turns key presses into slider actions, draws a focus frame over the bar and translates positions
 * into text through a replaceable rule. The rule affects only what is reported about a position,
 * not how the bar moves.
 */
#include "platform/ScrollBar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include "platform/FocusFrame.h"
#include "platform/ScrollBarAccessible.h"

TScrollBar::TScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    InstallScrollBarAccessible();
}

// The step is only kept for ValueStep(); the keys go on moving by the bar's own single and page
// steps.
void TScrollBar::setValueRule(ValueText text, double step) {
    text_ = std::move(text);
    step_ = step;
}

QString TScrollBar::ValueTextAt(int position) const {
    return text_ ? text_(position) : QString::number(position);
}

void TScrollBar::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            action = SliderSingleStepSub;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            action = SliderSingleStepAdd;
            break;
        case Qt::Key_PageUp:
            action = SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
            action = SliderPageStepAdd;
            break;
        case Qt::Key_Home:
            action = SliderToMinimum;
            break;
        case Qt::Key_End:
            action = SliderToMaximum;
            break;
        default:
            // Other keys keep Qt's handling, including whether the event is accepted.
            QScrollBar::keyPressEvent(event);
            return;
    }
    triggerAction(action);
    event->accept();
}

void TScrollBar::paintEvent(QPaintEvent* event) {
    // The bar is painted first, as it would otherwise cover the frame.
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    // The frame a focused field shows, however the focus came.
    QPainter p(this);
    DrawFocusFrame(p, this, rect());
}

void TScrollBar::MoveTo(int position) {
    // setValue emits nothing when the value stays the same, so the signal is sent by hand here.
    if (value() == position)
        emit valueChanged(position);
    else
        setValue(position);
}
