// libFuzzer target: the show's MP3 loading over any file. mpg123 reads from
// a path, so the bytes go into an in-memory file named through /proc. Any
// bytes must give audio or a reason, never a crash or a bad access.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/mp3_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = memfd_create("music", 0);
    if (fd < 0) {
        return 0;
    }
    size_t written = 0;
    while (written < size) {
        const ssize_t n = write(fd, data + written, size - written);
        if (n <= 0) {
            close(fd);
            return 0;
        }
        written += static_cast<size_t>(n);
    }
    DecodedAudio audio;
    std::string error;
    const bool decoded = decodeMp3Mono("/proc/self/fd/" + std::to_string(fd), audio, error);
    close(fd);
    if (decoded ? (audio.rate <= 0 || audio.samples.empty()) : error.empty()) {
        __builtin_trap();  // audio, or a reason why not
    }
    return 0;
}
