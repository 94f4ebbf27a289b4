#pragma once
// A message for screen readers that shows nothing on the screen: an empty,
// zero-sized notification that assistive technology reads out when it appears
// (Qt 6.4 offers no announcement of its own, and the description change it
// sends is not spoken by Orca).
#include <QString>
#include <QWidget>

class TAnnouncer : public QWidget {
    Q_OBJECT
  public:
    explicit TAnnouncer(QWidget* parent);

    // Has `text` read out, headed by `title`.
    void Announce(const QString& title, const QString& text);
};
