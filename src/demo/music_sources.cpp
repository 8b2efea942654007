/*
 * Adapts LiveMusic to the MusicSource table of function pointers, each lambda casting self back to
 * the LiveMusic it was made from. The LiveMusic must therefore outlive the returned source.
 * Position, rate, volume, seek and pause go to the sound device. Length depends on whether the
 * device is reading the stream or a copied buffer. Each spectrum call copies the most recent
 * spectrumWindow samples played into recent and analyses them.
 */
#include "demo/music_sources.h"

#include <algorithm>
#include <cmath>

namespace {

LiveMusic& live(void* self) {
    return *static_cast<LiveMusic*>(self);
}

}  // namespace

MusicSource liveMusicSource(LiveMusic& music) {
    MusicSource source;
    source.self = &music;
    source.position = [](void* self) { return soundPosition(live(self).device); };
    source.rate = [](void* self) { return live(self).device.rate; };
    source.length = [](void* self) {
        LiveMusic& m = live(self);
        // A device reading the stream reports the decoded length so far; otherwise the length is
        // that of the whole-piece buffer it was given.
        return m.device.stream != nullptr ? mp3Length(m.stream)
                                          : static_cast<uint32_t>(m.device.samples.size());
    };
    source.spectrum = [](void* self, float* out) {
        LiveMusic& m = live(self);
        recentOutput(m.device, m.recent, spectrumWindow);
        computeSpectrum(m.analyser, m.recent, out);
    };
    source.setVolume = [](void* self, int volume) { setSoundVolume(live(self).device, volume); };
    source.close = [](void* self) { closeSoundDevice(live(self).device); };
    source.seek = [](void* self, uint32_t sample) {
        LiveMusic& m = live(self);
        // A position ahead of the decoding waits for it (a few milliseconds
        // a minute of music), so the seek lands where it was asked to.
        if (m.device.stream != nullptr) {
            waitForMp3Samples(m.stream, sample);
        }
        seekSound(m.device, sample);
    };
    source.pause = [](void* self, bool paused) { pauseSound(live(self).device, paused); };
    return source;
}
