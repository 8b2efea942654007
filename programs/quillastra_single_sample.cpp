// quillastra-single-sample: the show in its earlier configuration, in an
// ordinary single-sample window.
#include "demo/variant.h"
#include "shell/run_program.h"

int main() {
    return runProgram(singleSampleVariant);
}
