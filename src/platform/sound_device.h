#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/mp3_stream.h"

// Plays one mono 16-bit sample once through the system's sound output, and
// reports the play position. The audio callback runs on its own thread; it
// shares only the atomic cursor and volume with the main thread, and the
// sample itself never changes while it plays (a stream only grows: the
// callback plays what is decoded and holds the position where it ends).
struct SoundDevice {
    uint32_t deviceId = 0;
    std::vector<int16_t> samples;       // a whole sample handed over by playSample
    const Mp3Stream* stream = nullptr;  // or a stream playing as it decodes
    uint32_t rate = 0;
    std::atomic<uint32_t> cursor{0};  // samples handed to the device so far
    std::atomic<int> volume{255};     // 0..255
};

// Opens the sound output for 16-bit mono at `rate` Hz (the output converts as
// it needs). False when there is no usable sound device.
bool openSoundDevice(SoundDevice& device, uint32_t rate);

// Starts playing `samples` (taken over) from the first sample, once. A sample
// at another rate than the output's is converted to the output's rate first,
// so the position counts output samples whatever the file's rate.
void playSample(SoundDevice& device, std::vector<int16_t> samples, uint32_t rate);

// Starts playing the open `stream` (at the output's rate) from its first
// sample, once, as far as it is decoded at each moment. The stream outlives
// the playing: close the device before the stream goes.
void playStream(SoundDevice& device, const Mp3Stream& stream);

// Holds the output (silence, the position kept) or lets it go on.
void pauseSound(SoundDevice& device, bool paused);
// Moves the play position to `sample` (at most the end of what is decoded).
void seekSound(SoundDevice& device, uint32_t sample);

uint32_t soundPosition(const SoundDevice& device);
void setSoundVolume(SoundDevice& device, int volume);

// The last `count` samples handed to the output, as played (volume applied),
// oldest first; zeros before the start and after the end.
void recentOutput(const SoundDevice& device, float* out, int count);

void closeSoundDevice(SoundDevice& device);
