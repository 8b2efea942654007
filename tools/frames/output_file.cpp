/*
 * Checks that a path can be written by opening it for append, which creates a missing file without
 * truncating an existing one.
 */
#include "output_file.h"

#include <cstdio>
#include <filesystem>

bool outputWritable(const std::string& path) {
    const bool existed = std::filesystem::exists(path);
    FILE* f = std::fopen(path.c_str(), "ab");
    if (f == nullptr) {
        return false;
    }
    std::fclose(f);
    if (!existed) {
        std::filesystem::remove(path);
    }
    return true;
}
