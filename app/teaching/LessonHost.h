#pragma once
// What the lessons of the menu "Ansicht" need of the main window, and all they
// see of it: the values of its fields, its diagram and the pen onto it, the
// beginning and the end of a drawing. The main window implements it; the
// lessons' views never include the window.
#include <array>

#include "logic/drawing/EventPen.h"

class QLineEdit;
class QWidget;
class TKoordinatensystem;

class LessonHost {
  public:
    // The drawings of the tool windows.
    enum class Lesson { None, Zwillinge, Addition };
    struct Values {
        float v, k, T;
    };

    // v, k and T as the main window's fields hold them now.
    virtual Values FieldValues() const = 0;
    virtual TimeAxis Axis() const = 0;
    virtual TKoordinatensystem* Diagram() const = 0;
    // The window the tool windows stand beside.
    virtual QWidget* HostWindow() = 0;
    // The fields of v, k and T, for following their changes.
    virtual std::array<const QLineEdit*, 3> ValueFields() const = 0;
    // The pen for events onto the diagram's picture.
    virtual EventPen DiagramPen() const = 0;
    // Erases the picture, as every drawing button begins.
    virtual void ErasePicture() = 0;
    // As every drawing button ends: the diagram shows `lesson`'s drawing.
    virtual void FinishLessonDrawing(Lesson lesson) = 0;
    // The lesson whose drawing the diagram shows (None for the buttons' own).
    virtual Lesson LastLesson() const = 0;

  protected:
    ~LessonHost() = default;
};
