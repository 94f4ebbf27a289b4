/*
 * Turns the page's field texts and number codes into facts, to which lq_describe and
 * lq_describe_lesson add the drawing's kind before wording them.
 */
#include "FieldFacts.h"

#include "WebDiagram.h"

namespace web {

a11y::DiagramFacts FieldFacts(int program, const char* v, const char* k, const char* T,
                              const char* tZ, const char* xR, const char* tR, const char* TR,
                              int warning) {
    a11y::DiagramFacts f;
    // Any value but 2 means time upwards, the same rule as in lq_setup.
    f.timeUp = program != 2;
    f.v = Trimmed(v);
    f.k = Trimmed(k);
    f.T = Trimmed(T);
    f.tZweistein = Trimmed(tZ);
    f.xReflection = Trimmed(xR);
    f.tReflection = Trimmed(tR);
    f.tEcho = Trimmed(TR);
    // A code outside 1 and 2, say 3, gives Complete just as 0 does.
    f.light = warning == 1   ? a11y::LightPaths::NotReceived
              : warning == 2 ? a11y::LightPaths::EchoOutside
                             : a11y::LightPaths::Complete;
    return f;
}

}  // namespace web
