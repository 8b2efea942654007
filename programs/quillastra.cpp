// quillastra: the show, in a multisampled window.
#include "demo/variant.h"
#include "shell/run_program.h"

int main() {
    return runProgram(multisampleVariant);
}
