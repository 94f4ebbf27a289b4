// lumiquot1: the diagram with time upwards.
#include "app/Startup.h"
#include "app/TForm1.h"

int main(int argc, char** argv) {
    return RunLumiquot(argc, argv, "lumiquot1", [] { return new TForm1; }, {});
}
