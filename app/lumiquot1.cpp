// lumiquot1: the diagram with time upwards.
#include "app/ProgramVersions.h"
#include "app/Startup.h"
#include "app/TForm1.h"

int main(int argc, char** argv) {
    return RunLumiquot(argc, argv, {"lumiquot1", LUMIQUOT1_VERSION_STRING},
                       [] { return new TForm1; }, {});
}
