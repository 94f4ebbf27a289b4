#include "logic/text/StepTexts.h"

namespace steps {

std::string StepTitle(int step) {
    return "Schritt " + std::to_string(step) + " von " + std::to_string(kStepCount);
}

std::string StepText(int step, const StepValues& v) {
    switch (step) {
        case 1:
            return "Das Koordinatensystem und die Weltlinien von Einstein und Zweistein.";
        case 2:
            return v.received ? "Einstein sendet bei T = " + v.T + " s einen Lichtblitz."
                              : "Einstein sendet bei T = " + v.T +
                                    " s einen Lichtblitz; Zweistein empfängt ihn nicht "
                                    "innerhalb des Diagramms.";
        case 3:
            return "Zweistein empfängt den Lichtblitz nach seiner Uhr bei " + v.tZweistein + " s.";
        case 4:
            return "Das Reflexions-Ereignis hat die Koordinaten x = " + v.xReflection +
                   " Ls und t = " + v.tReflection + " s.";
        case 5:
            return v.echoed ? "Einstein empfängt das reflektierte Signal bei " + v.tEcho + " s."
                            : "Einstein empfängt das reflektierte Signal nicht innerhalb des "
                              "Diagramms.";
        default:
            return {};
    }
}

}  // namespace steps
