#pragma once
// A widget that shows the diagram's retained picture as vector at any size:
// scaled to fit, proportions and colours kept, lines of a chosen screen width.
#include <QWidget>

class TCanvas;

class TFigureView : public QWidget {
    Q_OBJECT
  public:
    explicit TFigureView(QWidget* parent = nullptr);

    // The picture shown; repaint with update() when it changes.
    void setCanvas(const TCanvas* canvas);
    // Line width in screen pixels (1, 2 or 3) and antialiased lines.
    void setLineWidth(int screenPixels);
    int lineWidth() const { return lineWidth_; }
    void setSmooth(bool smooth);
    bool smooth() const { return smooth_; }
    // Logical pixels of the widget per pixel of the picture.
    qreal scale() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const TCanvas* canvas_ = nullptr;
    int lineWidth_ = 2;
    bool smooth_ = true;
};
