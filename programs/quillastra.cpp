// quillastra: the show, in a multisampled window.
#include "shell/program_main.h"

int main(int argc, char** argv) {
    return runProgram(multisampleVariant, systemPlatform(), argc, argv);
}
