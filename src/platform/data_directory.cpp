/*
 * Locates the show's data directory in two steps. processDataSearch gathers the argument, the
 * environment variable, the executable's directory and the working directory. findDataDirectory
 * then picks one of them, or builds a message listing every place it tried.
 */
#include "platform/data_directory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

DataSearch processDataSearch(const std::string& argument) {
    DataSearch search;
    search.argument = argument;
    // An unset variable leaves environment empty, which findDataDirectory treats as not named.
    if (const char* value = std::getenv("QUILLASTRA_DATA")) {
        search.environment = value;
    }
    std::error_code error;
    // On Linux, /proc/self/exe links to the running executable. If reading it fails, the two
    // candidates beside the executable are skipped.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        search.executableDirectory = executable.parent_path().string();
    }
    const fs::path working = fs::current_path(error);
    if (!error) {
        search.workingDirectory = working.string();
    }
    return search;
}

namespace {

// The first required file a directory lacks; empty when it has them all.
std::string firstMissing(const fs::path& directory, const std::vector<std::string>& required) {
    std::error_code error;
    // The error_code overloads return false instead of throwing, so an unreadable path counts as
    // missing.
    if (!fs::is_directory(directory, error)) {
        return "no such directory";
    }
    for (const std::string& file : required) {
        if (!fs::is_regular_file(directory / file, error)) {
            return "no " + file;
        }
    }
    return {};
}

}  // namespace

DataLookup findDataDirectory(const DataSearch& search, const std::vector<std::string>& required) {
    DataLookup lookup;
    // A directory the user named is taken if it exists: a file missing there
    // is reported by whatever reads it, with its own message.
    const bool fromArgument = !search.argument.empty();
    // The argument wins over the variable. When either is given, no other candidate is tried, even
    // when the named directory does not exist.
    if (fromArgument || !search.environment.empty()) {
        const std::string& named = fromArgument ? search.argument : search.environment;
        std::error_code error;
        if (fs::is_directory(named, error)) {
            lookup.directory = named;
        } else {
            lookup.message =
                std::string("no data directory ") + named +
                (fromArgument ? " (given with --data)" : " (named by QUILLASTRA_DATA)");
        }
        return lookup;
    }

    std::vector<std::string> candidates;
    if (!search.executableDirectory.empty()) {
        const fs::path beside(search.executableDirectory);
        candidates.push_back((beside / "data").string());
        // lexically_normal folds the "..", so an executable in /opt/x/bin gives
        // /opt/x/share/quillastra.
        candidates.push_back((beside / ".." / "share" / "quillastra").lexically_normal().string());
    }
    if (!search.workingDirectory.empty()) {
        candidates.push_back(search.workingDirectory);
    }
    std::string looked;
    for (const std::string& candidate : candidates) {
        const std::string missing = firstMissing(candidate, required);
        if (missing.empty()) {
            lookup.directory = candidate;
            return lookup;
        }
        looked += "\n  " + candidate + " (" + missing + ")";
    }
    lookup.message = "no complete data directory; looked in:" + looked +
                     "\n(name one with --data DIR or QUILLASTRA_DATA)";
    return lookup;
}
