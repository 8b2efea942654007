/*
 * Decodes an MP3 file on a background thread into an Mp3Stream whose whole room is allocated once
 * the file is scanned. decode opens the file via openStream, then loops. In each pass keepPace
 * holds it to the pace, mpg123_read fills a block, mono samples are written from ready on, ready
 * is published, and afterRead decides whether to go on. Every change to the locked fields goes
 * through announce, which wakes all waiters. finish is called on every way out of decode, so waits
 * on finished return.
 */
#include "platform/mp3_stream.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/mpg123_support.h"

namespace {

// The densest MPEG audio frames carry 24 samples a byte; a length beyond what
// the file could hold is not believed.
constexpr uintmax_t kMostSamplesPerByte = 24;

// The decoding's lead: this many seconds at once, then this many times as
// fast as the music plays.
constexpr double kHeadSeconds = 10.0;
constexpr double kPace = 4.0;

// After the head, waits until the decoding is due to go on (or hurries, or
// stops). False when stopped.
bool keepPace(std::stop_token stop, Mp3Stream& stream, uint32_t ready,
              std::chrono::steady_clock::time_point started) {
    // Worked numbers: at 44,100 samples a second with 30 s ready, ahead is 20 s, so the next read
    // is due 20 / 4 = 5 s after the start. Within the first ten seconds nothing waits.
    const double ahead = ready / static_cast<double>(stream.rate) - kHeadSeconds;
    if (ahead <= 0.0) {
        return !stop.stop_requested();
    }
    const auto due = started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(ahead / kPace));
    std::unique_lock<std::mutex> guard(stream.lock);
    // Wakes at the due time, on a stop request through the stop token, or once hurry is set. With
    // hurry set the predicate holds at once, so pacing ends for good.
    stream.changed.wait_until(guard, stop, due, [&] { return stream.hurry; });
    return !stop.stop_requested();
}

// The change is made under the lock and the waiters are woken after it is released, so a waiter
// rechecking its predicate under the lock sees the change.
void announce(Mp3Stream& stream, auto&& change) {
    {
        std::lock_guard<std::mutex> guard(stream.lock);
        change();
    }
    stream.changed.notify_all();
}

void finish(Mp3Stream& stream, std::string error) {
    announce(stream, [&] {
        stream.finished = true;
        stream.error = std::move(error);
        // The decoded count replaces the length the file claimed. A stream that ended with no
        // samples and no error is given one.
        stream.length = stream.ready.load(std::memory_order_relaxed);
        if (stream.error.empty() && stream.length == 0) {
            stream.error = "no sound in the file";
        }
    });
}

// Opens the file and reads its format and length; makes the room for it.
Mpg123Handle openStream(Mp3Stream& stream, const std::string& path, int& channels,
                        std::string& error) {
    long rate = 0;
    Mpg123Handle handle = openSigned16File(path, rate, channels, error);
    if (!handle) {
        return nullptr;
    }
    // Reading every frame header gives the exact count; a second's room more
    // covers a file whose count is off.
    mpg123_scan(handle.get());
    const off_t counted = mpg123_length(handle.get());
    std::error_code unknownSize;
    const uintmax_t fileBytes = std::filesystem::file_size(path, unknownSize);
    if (counted <= 0 || unknownSize) {
        error = path + " does not say how long it is";
        return nullptr;
    }
    // Worked numbers: 1,323,000 counted samples at 44,100 a second in a 500,000-byte file give
    // min(1,367,100, 12,000,000) = 1,367,100 samples of room.
    const uintmax_t room = std::min<uintmax_t>(static_cast<uintmax_t>(counted) + rate,
                                               fileBytes * kMostSamplesPerByte);
    announce(stream, [&] {
        // Capped at UINT32_MAX because ready and length are 32-bit counts.
        stream.samples.assign(std::min<uintmax_t>(room, UINT32_MAX), 0);
        stream.rate = static_cast<int>(rate);
        stream.length = static_cast<uint32_t>(std::min<uintmax_t>(counted, room));
        stream.opened = true;
    });
    return handle;
}

void decode(std::stop_token stop, Mp3Stream& stream, std::string path) {
    std::string error;
    int channels = 0;
    Mpg123Handle handle = openStream(stream, path, channels, error);
    if (!handle) {
        finish(stream, std::move(error));
        return;
    }
    const long rate = stream.rate;
    int16_t buffer[8192];
    uint32_t ready = 0;
    // Decoded samples beyond this room are dropped; the vector is never grown while readers may be
    // using it.
    const uint32_t room = static_cast<uint32_t>(stream.samples.size());
    const auto started = std::chrono::steady_clock::now();
    while (keepPace(stop, stream, ready, started)) {
        size_t bytes = 0;
        const int status = mpg123_read(handle.get(), buffer, sizeof buffer, &bytes);
        const size_t frames = bytes / (sizeof(int16_t) * channels);
        for (size_t f = 0; f < frames && ready < room; ++f) {
            stream.samples[ready++] = monoSample(buffer, f, channels);
        }
        if (frames > 0) {
            // The release store publishes the samples written before it to a reader that loads
            // ready with acquire. Nothing is announced for an empty read.
            announce(stream, [&] { stream.ready.store(ready, std::memory_order_release); });
        }
        if (afterRead(handle.get(), status, path, rate, channels, error) != ReadOutcome::more) {
            break;
        }
    }
    finish(stream, std::move(error));
}

}  // namespace

void startMp3Stream(Mp3Stream& stream, const std::string& path) {
    // std::jthread passes its stop token as decode's first argument. The path is copied to the
    // thread and the stream is passed by reference, so the stream must stay alive until the thread
    // is joined.
    stream.thread = std::jthread(decode, std::ref(stream), path);
}

uint32_t waitForMp3Samples(Mp3Stream& stream, uint32_t count) {
    std::unique_lock<std::mutex> guard(stream.lock);
    // Only a wait for samples not yet decoded sets hurry, and it stays set.
    if (stream.ready.load(std::memory_order_relaxed) < count && !stream.hurry) {
        stream.hurry = true;
        stream.changed.notify_all();
    }
    stream.changed.wait(guard, [&] {
        return stream.finished || stream.ready.load(std::memory_order_relaxed) >= count;
    });
    return stream.ready.load(std::memory_order_relaxed);
}

bool waitForMp3Start(Mp3Stream& stream, uint32_t count, std::string& error) {
    std::unique_lock<std::mutex> guard(stream.lock);
    stream.changed.wait(guard, [&] {
        return stream.finished || stream.ready.load(std::memory_order_relaxed) >= count;
    });
    // An error is reported only once finished; reaching count first leaves error empty.
    error = stream.finished ? stream.error : std::string();
    return error.empty();
}

bool waitForMp3End(Mp3Stream& stream, std::string& error) {
    std::unique_lock<std::mutex> guard(stream.lock);
    stream.hurry = true;
    stream.changed.notify_all();
    stream.changed.wait(guard, [&] { return stream.finished; });
    error = stream.error;
    return error.empty();
}

uint32_t mp3Length(Mp3Stream& stream) {
    std::lock_guard<std::mutex> guard(stream.lock);
    return stream.length;
}

void stopMp3Stream(Mp3Stream& stream) {
    // joinable is false for a stream never started or already stopped, so a repeat call does
    // nothing. The stop request also ends keepPace's wait through its stop token.
    if (stream.thread.joinable()) {
        stream.thread.request_stop();
        stream.thread.join();
    }
}
