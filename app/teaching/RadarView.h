#pragma once
// "Radar-Lichtwege": both observers' radar light paths to the event under the
// pointer, drawn over the diagram (never into its picture), and their times in
// the tool window "Radarkoordinaten".
#include <QObject>
#include <QPointer>
#include <QRect>

#include "logic/drawing/RadarDrawing.h"
#include "platform/Colors.h"
#include "platform/PaintBox.h"

class QPainter;
class LessonHost;
class TKoordinatensystem;
class TRadarBox;

class RadarView : public QObject {
    Q_OBJECT
  public:
    RadarView(LessonHost& host, QObject* parent);
    ~RadarView() override;

    bool IsOn() const { return on_; }
    // The tool window; created when the command is first switched on.
    TRadarBox* Box() const { return box_; }
    // Whether the diagram shows the light paths now.
    bool PathsShown() const { return pathsShown_; }

    // The colours of Einstein's and Zweistein's radar.
    static constexpr TColor kEinsteinColor = drawing::kRadarEinsteinColor;
    static constexpr TColor kZweisteinColor = drawing::kRadarZweisteinColor;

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

    LessonHost& host_;
    TKoordinatensystem* ks_;
    QPointer<QObject> diagram_;  // ks_ while it exists
    const bool upwards_;
    bool on_ = false;
    TRadarBox* box_ = nullptr;
    QMetaObject::Connection moved_;
    int overlayKey_ = 0;
    bool pathsShown_ = false;
    // What the overlay draws, in the diagram's pixels (logic/drawing).
    drawing::RadarPicture picture_;
    QRect drawn_;  // what the overlay covers now (empty when nothing is shown)
};
