/*
 * Builds a MusicSource whose function pointers all reach the same PageMusic through the self
 * pointer. Position is the Web Audio clock held at the sample count. The spectrum refills the
 * recent window from the samples before that position, scaled by the stored volume, and then runs
 * the analyser over it.
 */
#include "page/page_music.h"

#include <algorithm>

#include "web/web_audio.h"

namespace {

PageMusic& page(void* self) {
    return *static_cast<PageMusic*>(self);
}

uint32_t length(void* self) {
    return static_cast<uint32_t>(page(self).audio.samples.size());
}

uint32_t position(void* self) {
    // The clock can run past the end. For 8000 samples, a clock at 10000 reads as 8000, so the
    // spectrum is never handed a position beyond the samples.
    return std::min(webAudioPosition(), length(self));
}

}  // namespace

MusicSource pageMusicSource(PageMusic& music) {
    MusicSource source;
    source.self = &music;
    source.position = position;
    source.rate = [](void* self) { return static_cast<uint32_t>(page(self).audio.rate); };
    source.length = length;
    source.spectrum = [](void* self, float* out) {
        PageMusic& m = page(self);
        samplesBefore(m.audio, position(self), m.volume, m.recent);
        computeSpectrum(m.analyser, m.recent, out);
    };
    source.setVolume = [](void* self, int volume) {
        page(self).volume = volume;
        webAudioSetVolume(volume);
    };
    source.close = [](void*) { webAudioStop(); };
    source.seek = [](void*, uint32_t sample) { webAudioSeek(sample); };
    return source;
}
