/*
 * Encodes an RGB or Y, Cb, Cr pixel buffer into an in-memory JPEG with libjpeg. encodeJpeg checks
 * its arguments, then calls compress, which installs an error handler. On error, that handler
 * prints libjpeg's message and long-jumps back to the setjmp in compress, which destroys the
 * encoder and returns false. The output buffer is allocated by libjpeg, copied into out only on
 * success, and freed whether or not encoding succeeded.
 */
#include "jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// clang-format off
#include <jpeglib.h>
// clang-format on

namespace {

struct ErrorTrap {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// Replaces libjpeg's default error exit. The cast back to ErrorTrap works because info->err points
// at base, which is the struct's first member.
void onError(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    std::fprintf(stderr, "quillastra-bake: jpeg: %s\n", message);
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

// Runs the compression; kept free of C++ objects so that libjpeg's long jump
// on an error skips no destructor.
bool compress(const uint8_t* pixels, int width, int height, const JpegSettings& settings,
              unsigned char** buffer, unsigned long* size) {
    jpeg_compress_struct info;
    ErrorTrap trap;
    info.err = jpeg_std_error(&trap.base);
    trap.base.error_exit = onError;
    // setjmp returns nonzero only when onError jumps back. That path destroys the compress object
    // so that libjpeg releases its internal memory.
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = settings.yccInput ? JCS_YCbCr : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, settings.quality, TRUE);
    // Forcing 1x1 sampling on all three components after jpeg_set_defaults turns off chroma
    // subsampling. Set before that call, the defaults would overwrite it.
    for (int c = 0; c < 3; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    const size_t stride = static_cast<size_t>(width) * 3;
    while (info.next_scanline < info.image_height) {
        // libjpeg takes non-const rows but only reads them. Each row starts stride bytes after the
        // previous one, for example 768 bytes for a width of 256.
        JSAMPROW row = const_cast<JSAMPROW>(pixels + stride * info.next_scanline);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

bool encodeJpeg(const uint8_t* pixels, int width, int height, const JpegSettings& settings,
                std::vector<uint8_t>& out) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = compress(pixels, width, height, settings, &buffer, &size);
    if (ok) {
        out.assign(buffer, buffer + size);
    }
    // jpeg_mem_dest buffers are released with free. buffer stays nullptr if libjpeg never
    // allocated one, and free(nullptr) does nothing.
    std::free(buffer);
    return ok;
}
