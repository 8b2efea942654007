// quillastra: the show, in a multisampled window.
#include "shell/run_program.h"
#include "shell/variant.h"

int main() {
    return runProgram(multisampleVariant);
}
