#pragma once

#include <cstdint>

// Implemented by the page (web_library.js).
extern "C" {

// The page's sound: the piece as the browser decoded it, played through Web
// Audio by the page. The play position comes from the audio context's clock.

// Starts the piece from its first sample, once. False when the page has no
// sound (no audio context, or the piece could not be decoded).
bool webAudioStart();

// The play position in samples of the piece as decoded, from the audio
// context's clock: 0 until it plays, the piece's length once it has ended.
uint32_t webAudioPosition();

// Moves the play position to `sample` (rehearsal's start elsewhere than the
// beginning).
void webAudioSeek(uint32_t sample);

void webAudioSetVolume(int volume);  // 0..255
void webAudioStop();
}
