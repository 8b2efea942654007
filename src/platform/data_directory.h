#pragma once

#include <string>
#include <vector>

// Where the show's data is found. Candidates, in order: the --data argument,
// the QUILLASTRA_DATA environment variable, a "data" directory beside the
// executable (a build tree), "../share/quillastra" beside it (an installed
// tree), and the working directory. A directory named by the user (argument
// or variable) is the only candidate, taken when it exists: a file missing
// there is for the reader of that file to report. The others must hold
// every required file.
struct DataSearch {
    std::string argument;     // --data, empty when not given
    std::string environment;  // QUILLASTRA_DATA, empty when not set
    std::string executableDirectory;
    std::string workingDirectory;
};

// The search as this process sees it: the environment variable, the
// executable's own directory and the working directory.
DataSearch processDataSearch(const std::string& argument);

struct DataLookup {
    std::string directory;  // the first complete candidate; empty when none is
    std::string message;    // when none is: where it looked and what was missing
};

// The directory to use, or a message naming where it looked.
DataLookup findDataDirectory(const DataSearch& search, const std::vector<std::string>& required);
