#pragma once
// A scroll bar whose keys move it as on the desktop the layouts were made for:
// Left and Up one step towards the minimum, Right and Down one step towards the
// maximum, Page Up/Down one large step, Home/End to the ends. Qt's own scroll
// bar inverts the arrow keys of a horizontal bar.
#include <QScrollBar>

class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit TScrollBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
