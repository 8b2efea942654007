#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A small but complete data directory for the show, made once per test
// process: every picture (small), a logo with one ring, four shape files of
// three shapes each, and a one-second piece of music.
const std::string& testShowData();

// Bytes of an outline-shape file of `shapes` one-polygon shapes.
std::string testShapeFileBytes(int shapes);

// Bytes of an outline-shape file with one single-polygon shape per entry, its
// points as x, y pairs in the file's units, at depth 0.
std::string shapeFileBytes(const std::vector<std::vector<int16_t>>& shapes);

// Runs the rest of a scope in another working directory.
class ScopedWorkingDirectory {
public:
    explicit ScopedWorkingDirectory(const std::string& directory)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(directory);
    }
    ~ScopedWorkingDirectory() { std::filesystem::current_path(previous_); }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
    std::filesystem::path previous_;
};
