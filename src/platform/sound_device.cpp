#include "platform/sound_device.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace {

void SDLCALL fillAudio(void* userdata, Uint8* stream, int bytes) {
    auto* device = static_cast<SoundDevice*>(userdata);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const uint32_t wanted = static_cast<uint32_t>(bytes) / sizeof(int16_t);
    const uint32_t length = static_cast<uint32_t>(device->samples.size());
    const uint32_t start = device->cursor.load(std::memory_order_relaxed);
    const int volume = device->volume.load(std::memory_order_relaxed);
    uint32_t i = 0;
    for (; i < wanted && start + i < length; ++i) {
        out[i] = static_cast<int16_t>(device->samples[start + i] * volume / 255);
    }
    std::fill(out + i, out + wanted, int16_t{0});
    device->cursor.store(std::min(start + wanted, length), std::memory_order_release);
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
    SDL_PauseAudioDevice(device.deviceId, 1);
    SDL_LockAudioDevice(device.deviceId);
    device.samples = std::move(samples);
    device.cursor.store(0);
    SDL_UnlockAudioDevice(device.deviceId);
    if (rate != device.rate && rate > 0) {
        // The output was opened for another rate: reopen it for this sample's.
        SDL_CloseAudioDevice(device.deviceId);
        device.deviceId = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (!openSoundDevice(device, rate)) {
            return;
        }
    }
    SDL_PauseAudioDevice(device.deviceId, 0);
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
    const int64_t length = static_cast<int64_t>(device.samples.size());
    for (int i = 0; i < count; ++i) {
        const int64_t at = end - count + i;
        out[i] = at >= 0 && at < length ? device.samples[at] * gain : 0.0f;
    }
}

void closeSoundDevice(SoundDevice& device) {
    if (device.deviceId != 0) {
        SDL_CloseAudioDevice(device.deviceId);
        device.deviceId = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}
