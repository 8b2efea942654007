/*
 * Runs the shell over the process-wide records and the system's platform.
 */
#include "shell/run_program.h"

#include "shell/process_records.h"
#include "shell/shell.h"

int runProgram(const Variant& variant) {
    Shell shell{variant, systemPlatform(), settings, surfaces, displayModes, captureLog};
    return runShell(shell);
}
