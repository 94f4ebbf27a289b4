// lumiquot2: the diagram with time to the right.
#include "app/ProgramVersions.h"
#include "app/Startup.h"
#include "app/TInfoBox.h"
#include "app/horizontal/TForm1Horizontal.h"
#include "app/horizontal/WindowSettings12.h"

int main(int argc, char** argv) {
    return RunLumiquot(
        argc, argv, {"lumiquot2", LUMIQUOT2_VERSION_STRING}, [] { return new TForm1Horizontal; },
        [](TInfoBox& box) { ApplyInfoBoxSettings12(&box); });
}
