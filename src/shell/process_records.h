#pragma once

#include <string>

#include "shell/display_modes.h"
#include "shell/settings.h"
#include "shell/surface_record.h"

// The process-wide records, one instance each, all defined here. Functions
// take the record they use by reference, so tests build their own.
extern Settings settings;
extern SurfaceRecord surfaces;
extern DisplayModeList displayModes;
extern std::string captureLog;
