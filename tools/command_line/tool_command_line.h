#pragma once

#include <string>

// The command-line habits every tool shares with the show programs: -h or
// --help prints the help to standard output and succeeds, --version prints
// the version, and a wrong argument gets the usage on standard error and
// exit code 2. An argument that starts with '-' is an option, never a file
// or directory name (a file of such a name is reached as ./-name).

inline constexpr int kBadCommandLine = 2;

struct ToolHelp {
    const char* program;  // as it is typed
    const char* usage;    // the "Usage:" lines
    const char* details;  // what --help adds: description, options, exit status
};

enum class StandardOption { none, help, version };

// -h and --help, --version, or neither.
StandardOption standardOption(const char* argument);

bool looksLikeOption(const char* argument);

// The version of the programs, as --version prints it.
const char* toolVersion();

// Answers --help or --version on standard output; the exit code (0, or 1
// when standard output cannot be written).
int answerStandardOption(const ToolHelp& help, StandardOption option);

// "PROGRAM: WHY", the usage and a pointer to --help on standard error;
// gives kBadCommandLine.
int refuseCommandLine(const ToolHelp& help, const std::string& why);
