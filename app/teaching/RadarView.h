#pragma once
// "Radar-Lichtwege": both observers' radar light paths to the event under the
// pointer, drawn over the diagram (never into its picture), and their times in
// the tool window "Radarkoordinaten".
#include <QLine>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <array>

#include "logic/physics/RadarCoordinates.h"
#include "platform/Colors.h"
#include "platform/PaintBox.h"

class QPainter;
class TForm1;
class TKoordinatensystem;
class TRadarBox;
class TSingEdit;

class RadarView : public QObject {
    Q_OBJECT
  public:
    RadarView(TForm1* form, QObject* parent);
    ~RadarView() override;

    bool IsOn() const { return on_; }
    // The tool window; created when the command is first switched on.
    TRadarBox* Box() const { return box_; }
    // Whether the diagram shows the light paths now.
    bool PathsShown() const { return pathsShown_; }

    // The colours of Einstein's and Zweistein's radar.
    static constexpr TColor kEinsteinColor = RGBColor(0, 128, 0);
    static constexpr TColor kZweisteinColor = RGBColor(224, 112, 0);

  public slots:
    void SetOn(bool on);

  signals:
    // The user closed the tool window.
    void BoxClosed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PointerMoved(TShiftState shift, int X, int Y);
    void ShowPaths(const teaching::Radar& radar);
    void HidePaths();
    void Paint(QPainter& p) const;
    QPoint PixelOf(teaching::Event e) const;
    QLine TickAcross(QPoint at, teaching::Event along) const;

    TKoordinatensystem* ks_;
    QPointer<QObject> diagram_;  // ks_ while it exists
    const TSingEdit* vField_;
    const bool upwards_;
    bool on_ = false;
    TRadarBox* box_ = nullptr;
    QMetaObject::Connection moved_;
    int overlayKey_ = 0;
    bool pathsShown_ = false;
    // What the overlay draws, in the diagram's pixels: Einstein's two light
    // paths, Zweistein's two, then the four ticks (same order).
    std::array<QLine, 4> paths_;
    std::array<QLine, 4> ticks_;
    QRect plot_;   // the plot area, where the overlay is cut off
    QRect drawn_;  // what the overlay covers now (empty when nothing is shown)
};
