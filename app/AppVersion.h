#pragma once
// Version information shared by both programs and the Windows version resource.
#define LUMIQUOT_VERSION_STRING "1.0.0.0"
#define LUMIQUOT_VERSION_COMMAS 1, 0, 0, 0
#define LUMIQUOT_COMPANY "Lumiquot"
#define LUMIQUOT_APP_TITLE "Lumiquot"
#define LUMIQUOT_COPYRIGHT "\xa9 Lumiquot"
