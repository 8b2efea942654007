/*
 * Gives tests the baker's output, a way to run the baker, raw file bytes and decoded pictures.
 * bakedData bakes at most once per process. bakeShared names the bake after the baker binary's
 * size and modification time, and reuses a finished directory when one exists. Otherwise it bakes
 * into a per-process directory, renames that into place, and deletes entries left by other baker
 * builds. The tools root comes from QUILLASTRA_TEST_TOOLS, or the parent directory when that is
 * unset.
 */
#include "support/baked_data.h"
#include "assets/jpeg_picture.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

std::string toolsDirectory() {
    const char* tools = std::getenv("QUILLASTRA_TEST_TOOLS");
    return tools != nullptr ? tools : "..";
}

std::string bakerPath() {
    return toolsDirectory() + "/tools/bake/quillastra-bake";
}

// Names one build of the baker: its size and modification time.
std::string bakerStamp() {
    struct stat info {};
    // A missing baker gives an empty stamp, which bakeShared reports and turns into an empty
    // result.
    if (stat(bakerPath().c_str(), &info) != 0) {
        return {};
    }
    // The nanosecond part changes the stamp even for two builds within the same second.
    return std::to_string(info.st_size) + "-" + std::to_string(info.st_mtim.tv_sec) + "-" +
           std::to_string(info.st_mtim.tv_nsec);
}

std::string bakeShared() {
    namespace fs = std::filesystem;
    const std::string stamp = bakerStamp();
    if (stamp.empty()) {
        std::fprintf(stderr, "no baker at %s\n", bakerPath().c_str());
        return {};
    }
    const fs::path root = fs::path(toolsDirectory()) / "tests" / "baked";
    const fs::path done = root / stamp;
    std::error_code error;
    // A textures subdirectory is what marks a bake as finished.
    if (fs::exists(done / "textures", error)) {
        return done.string();
    }
    fs::create_directories(root, error);
    // Bake under a private name and rename it into place, so that processes
    // running side by side never see a half-written directory.
    const fs::path mine = root / (stamp + ".part-" + std::to_string(getpid()));
    // Clears leftovers from an earlier process that had the same pid.
    fs::remove_all(mine, error);
    if (!runBaker(mine.string())) {
        fs::remove_all(mine, error);
        return {};
    }
    fs::rename(mine, done, error);
    if (error) {
        fs::remove_all(mine, error);  // another process got there first
    }
    // Bakes of older builds of the baker are of no further use.
    for (const fs::directory_entry& entry : fs::directory_iterator(root, error)) {
        // rfind(stamp, 0) is a prefix test, so it keeps both the finished bake and any
        // stamp.part-<pid> that another process of this build is still writing.
        if (entry.path().filename().string().rfind(stamp, 0) != 0) {
            fs::remove_all(entry.path(), error);
        }
    }
    // Checked again because the rename may have failed and another process's bake is used instead.
    return fs::exists(done / "textures", error) ? done.string() : std::string();
}

}  // namespace

bool runBaker(const std::string& outDir) {
    const std::string command = bakerPath() + " " + outDir + " >/dev/null";
    const int status = std::system(command.c_str());
    // A nonzero exit or death by a signal counts as failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", command.c_str(), status);
        return false;
    }
    return true;
}

const std::string& bakedData() {
    // The static is initialised once, thread-safely, so a failed bake stays empty for the rest of
    // the process.
    static const std::string directory = bakeShared();
    return directory;
}

// Returns false only when the file cannot be opened; a read error ends the loop like end of file
// would.
bool readFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    bytes.clear();
    uint8_t chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    std::fclose(file);
    return true;
}

bool decodePicture(const std::string& path, DecodedPicture& picture) {
    return decodeJpegPicture(path, picture);
}
