// quillastra-single-sample: the show in its earlier configuration, in an
// ordinary single-sample window.
#include "shell/program_main.h"

int main(int argc, char** argv) {
    return runProgram(singleSampleVariant, systemPlatform(), argc, argv);
}
