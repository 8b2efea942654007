#include "platform/sound_device.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace {

// The samples the device may play now: all of a whole sample, the decoded
// front of a stream.
struct Playable {
    const int16_t* samples;
    uint32_t length;
};

Playable playable(const SoundDevice& device) {
    if (device.stream != nullptr) {
        return {device.stream->samples.data(),
                device.stream->ready.load(std::memory_order_acquire)};
    }
    return {device.samples.data(), static_cast<uint32_t>(device.samples.size())};
}

void SDLCALL fillAudio(void* userdata, Uint8* stream, int bytes) {
    auto* device = static_cast<SoundDevice*>(userdata);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const uint32_t wanted = static_cast<uint32_t>(bytes) / sizeof(int16_t);
    const auto [samples, length] = playable(*device);
    const uint32_t start = device->cursor.load(std::memory_order_relaxed);
    const int volume = device->volume.load(std::memory_order_relaxed);
    uint32_t i = 0;
    for (; i < wanted && start + i < length; ++i) {
        out[i] = static_cast<int16_t>(samples[start + i] * volume / 255);
    }
    std::fill(out + i, out + wanted, int16_t{0});
    device->cursor.store(std::min(start + wanted, length), std::memory_order_release);
}

// The sample at another rate, through SDL's audio stream. False (the sample
// unchanged) when SDL cannot convert.
bool resample(std::vector<int16_t>& samples, uint32_t from, uint32_t to) {
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, static_cast<int>(from),
                                                 AUDIO_S16SYS, 1, static_cast<int>(to));
    if (stream == nullptr) {
        return false;
    }
    // The stream's resampler keeps back its last few hundred samples even
    // when flushed, so a second of silence follows the sample through it and
    // the result is cut to the sample's own length.
    const size_t length = static_cast<size_t>(static_cast<uint64_t>(samples.size()) * to / from);
    const std::vector<int16_t> silence(from, 0);
    bool converted = SDL_AudioStreamPut(stream, samples.data(),
                                        static_cast<int>(samples.size() * sizeof(int16_t))) == 0 &&
                     SDL_AudioStreamPut(stream, silence.data(),
                                        static_cast<int>(silence.size() * sizeof(int16_t))) == 0 &&
                     SDL_AudioStreamFlush(stream) == 0;
    // What is available comes out in pieces; take until none is left.
    std::vector<int16_t> out;
    int16_t piece[4096];
    for (int got = 1; converted && got > 0;) {
        got = SDL_AudioStreamGet(stream, piece, sizeof(piece));
        converted = got >= 0;
        out.insert(out.end(), piece, piece + (got > 0 ? got / sizeof(int16_t) : 0));
    }
    SDL_FreeAudioStream(stream);
    if (!converted || out.size() < length) {
        return false;
    }
    out.resize(length);
    samples = std::move(out);
    return true;
}

}  // namespace

bool openSoundDevice(SoundDevice& device, uint32_t rate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(rate);
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = fillAudio;
    want.userdata = &device;
    SDL_AudioSpec have{};
    device.deviceId = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device.deviceId == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device.rate = rate;
    return true;
}

void playSample(SoundDevice& device, std::vector<int16_t> samples, uint32_t rate) {
    if (device.deviceId == 0) {
        return;
    }
    // The output keeps its rate whatever the file's, so positions and the
    // spectrum's bins mean the same for every file.
    const bool converted = rate == device.rate || rate == 0 || resample(samples, rate, device.rate);
    SDL_PauseAudioDevice(device.deviceId, 1);
    SDL_LockAudioDevice(device.deviceId);
    device.samples = std::move(samples);
    device.stream = nullptr;
    device.cursor.store(0);
    SDL_UnlockAudioDevice(device.deviceId);
    if (!converted) {
        // SDL could not convert it: reopen the output at the sample's rate.
        SDL_CloseAudioDevice(device.deviceId);
        device.deviceId = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (!openSoundDevice(device, rate)) {
            return;
        }
    }
    SDL_PauseAudioDevice(device.deviceId, 0);
}

void playStream(SoundDevice& device, const Mp3Stream& stream) {
    if (device.deviceId == 0) {
        return;
    }
    SDL_PauseAudioDevice(device.deviceId, 1);
    SDL_LockAudioDevice(device.deviceId);
    device.samples.clear();
    device.stream = &stream;
    device.cursor.store(0);
    SDL_UnlockAudioDevice(device.deviceId);
    SDL_PauseAudioDevice(device.deviceId, 0);
}

void pauseSound(SoundDevice& device, bool paused) {
    if (device.deviceId != 0) {
        SDL_PauseAudioDevice(device.deviceId, paused ? 1 : 0);
    }
}

void seekSound(SoundDevice& device, uint32_t sample) {
    if (device.deviceId == 0) {
        return;
    }
    SDL_LockAudioDevice(device.deviceId);
    device.cursor.store(std::min(sample, playable(device).length));
    SDL_UnlockAudioDevice(device.deviceId);
}

uint32_t soundPosition(const SoundDevice& device) {
    return device.cursor.load(std::memory_order_acquire);
}

void setSoundVolume(SoundDevice& device, int volume) {
    device.volume.store(std::clamp(volume, 0, 255), std::memory_order_relaxed);
}

void recentOutput(const SoundDevice& device, float* out, int count) {
    const int64_t end = soundPosition(device);
    const float gain = device.volume.load(std::memory_order_relaxed) / 255.0f / 32768.0f;
    const Playable now = playable(device);
    const int64_t length = now.length;
    for (int i = 0; i < count; ++i) {
        const int64_t at = end - count + i;
        out[i] = at >= 0 && at < length ? now.samples[at] * gain : 0.0f;
    }
}

void closeSoundDevice(SoundDevice& device) {
    if (device.deviceId != 0) {
        SDL_CloseAudioDevice(device.deviceId);
        device.deviceId = 0;
        device.stream = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}
