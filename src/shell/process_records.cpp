/*
 * Defines the single process-wide instance of each shared shell record.
 */
#include "shell/process_records.h"

Settings settings;
SurfaceRecord surfaces;
DisplayModeList displayModes;
std::string captureLog;
