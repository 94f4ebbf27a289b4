#pragma once
// What assistive technology sees of the diagram control: a picture (graphic
// role) with the control's accessible name and description.
class TKoordinatensystem;

// Registers the interface for every TKoordinatensystem (once per process).
void InstallKsAccessible();
