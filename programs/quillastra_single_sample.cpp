// quillastra-single-sample: the show in its earlier configuration, in an
// ordinary single-sample window.
#include "shell/run_program.h"
#include "shell/variant.h"

int main() {
    return runProgram(singleSampleVariant);
}
