#pragma once
// The facts a screen reader's words about the diagram start from, as the
// page's entry points get them: the program, the window's fields' texts and
// the construction's warning.
#include "logic/text/DiagramDescription.h"

namespace web {

// `program` 1 or 2; the fields v, k, T, t_Zweistein, xEinstein, tEinstein,
// T_R as shown; `warning` 1 the flash not received, 2 the echo outside the
// diagram, else none. The drawing's kind is left for the caller.
a11y::DiagramFacts FieldFacts(int program, const char* v, const char* k, const char* T,
                              const char* tZ, const char* xR, const char* tR, const char* TR,
                              int warning);

}  // namespace web
