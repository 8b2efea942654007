#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An MP3 file decoding to 16-bit mono on its own thread, into room made for
// the whole piece before the first sample, so the front can be played and
// read while the rest follows. The room never moves: a reader may use
// samples[0, ready) at any time, and everything once the stream has finished.
//
// The first ten seconds decode at once; the rest at four times the speed of
// playing, so the decoding stays far ahead of the music without taking the
// processor from the start-up and the first frames. A reader that waits for
// samples ahead of the decoding (a seek) makes it hurry from then on.
struct Mp3Stream {
    std::vector<int16_t> samples;    // sized once the file is open, never resized after
    std::atomic<uint32_t> ready{0};  // samples decoded at the front of `samples`

    std::mutex lock;  // guards the fields below, and wakes the waiters
    std::condition_variable_any changed;
    bool opened = false;    // rate, length and `samples` are set
    bool finished = false;  // no sample will follow (end, failure or stop)
    int rate = 0;           // samples per second
    uint32_t length = 0;  // the piece's samples: the file's count, the decoded count once finished
    std::string error;    // why it failed, once finished; empty when it did not
    bool hurry = false;   // decode the rest as fast as it goes

    std::jthread thread;
};

// Starts decoding `path` on the stream's thread. A stream is started once.
void startMp3Stream(Mp3Stream& stream, const std::string& path);

// Waits until `count` samples are decoded or no more will be, and returns how
// many are.
uint32_t waitForMp3Samples(Mp3Stream& stream, uint32_t count);

// Waits until `count` samples are decoded (the file is then open: its rate is
// known) or no more will be. False with the reason when the stream ended
// with a failure before that (a file that cannot be opened, is no MP3, holds
// no sound).
bool waitForMp3Start(Mp3Stream& stream, uint32_t count, std::string& error);

// Waits until the stream has finished; false with the reason when it failed
// or holds no sound.
bool waitForMp3End(Mp3Stream& stream, std::string& error);

// The piece's length in samples once the file is open (0 before).
uint32_t mp3Length(Mp3Stream& stream);

// Stops the thread (at its next piece of work) and waits for it. Safe to call
// again, and on a stream never started.
void stopMp3Stream(Mp3Stream& stream);
