/*
 * Serves decoded audio through the MusicSource function table, taking the play position from an
 * external time in seconds rather than from a device. Every entry receives the ClockedMusic as
 * self, so that object must outlive the source. The spectrum entry copies the window of samples
 * before the position into the music's own buffer and hands it to the analyser.
 */
#include "demo/clocked_music.h"

#include <algorithm>

namespace {

ClockedMusic& clocked(void* self) {
    return *static_cast<ClockedMusic*>(self);
}

uint32_t clockedPosition(void* self) {
    const ClockedMusic& music = clocked(self);
    // A missing or negative time counts as the start. For example, 2 s at 44100 Hz is sample
    // 88200, and the position is capped at the piece's length.
    const double seconds = music.time != nullptr ? std::max(*music.time, 0.0) : 0.0;
    const double position = seconds * music.audio.rate;
    const double end = static_cast<double>(music.audio.samples.size());
    return static_cast<uint32_t>(std::min(position, end));
}

}  // namespace

void samplesBefore(const DecodedAudio& audio, uint32_t position, int volume, float* out) {
    // At volume 255 a sample of -32768 becomes -1.0.
    const float gain = volume / 255.0f / 32768.0f;
    const int64_t length = static_cast<int64_t>(audio.samples.size());
    for (int i = 0; i < spectrumWindow; ++i) {
        // The window ends just before position: with position 10, out[1023] holds sample 9, and
        // entries that would fall before sample 0 are zero.
        const int64_t at = static_cast<int64_t>(position) - spectrumWindow + i;
        out[i] = at >= 0 && at < length ? audio.samples[at] * gain : 0.0f;
    }
}

MusicSource clockedMusicSource(ClockedMusic& music) {
    MusicSource source;
    source.self = &music;
    source.position = clockedPosition;
    source.rate = [](void* self) { return static_cast<uint32_t>(clocked(self).audio.rate); };
    source.length = [](void* self) {
        return static_cast<uint32_t>(clocked(self).audio.samples.size());
    };
    source.spectrum = [](void* self, float* out) {
        ClockedMusic& m = clocked(self);
        samplesBefore(m.audio, clockedPosition(self), m.volume, m.recent);
        computeSpectrum(m.analyser, m.recent, out);
    };
    source.setVolume = [](void* self, int volume) { clocked(self).volume = volume; };
    // Closing does nothing, because the samples belong to the ClockedMusic.
    source.close = [](void*) {};
    return source;
}
