// The soundtrack: synthesised from the score, mastered and encoded as MP3.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "music/mp3_encoder.h"
#include "music/render.h"
#include "music/score.h"
#include "music/wav_writer.h"
#include "steps.h"

namespace {

// The show opens "music//Brevanul - Ready Osterlin.mp3" relative to the data folder.
constexpr const char* musicFolder = "music";
constexpr const char* musicFile = "Brevanul - Ready Osterlin.mp3";

// Writes the whole buffer in one call. It returns false if the file cannot be opened, if fewer
// bytes than bytes.size() are written, or if closing fails.
bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose runs even after a short write, so the handle is released either way. A failed close
    // also counts as failure.
    return std::fclose(file) == 0 && written;
}

bool bakeMusic(const std::string& outDir) {
    const std::filesystem::path folder = std::filesystem::path(outDir) / musicFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "bake music: cannot create %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return false;
    }
    const Score score = buildScore();
    std::vector<float> pcm;
    // Renders musicFrameCount() frames from frame 0 into pcm. The same count is then passed to the
    // encoder and to the WAV writer, so all three read the same length of pcm.
    renderMusic(score, 0, musicFrameCount(), pcm);

    std::vector<uint8_t> mp3;
    std::string reason;
    if (!encodeMp3(pcm.data(), musicFrameCount(), mp3, reason)) {
        std::fprintf(stderr, "bake music: %s\n", reason.c_str());
        return false;
    }
    const std::string path = (folder / musicFile).string();
    if (!writeBytes(path, mp3)) {
        std::fprintf(stderr, "bake music: cannot write %s\n", path.c_str());
        return false;
    }
    // For measuring loudness and peaks with other tools.
    if (const char* wav = std::getenv("QUILLASTRA_MUSIC_WAV"); wav != nullptr && *wav != '\0') {
        // The WAV copy is written only after the MP3 has been written. A failure here still fails
        // the whole step, although the MP3 is already on disk.
        if (!writeWav(wav, pcm.data(), musicFrameCount())) {
            std::fprintf(stderr, "bake music: cannot write %s\n", wav);
            return false;
        }
    }
    return true;
}

const BakeRegistration registration{{"music", bakeMusic}};

}  // namespace
