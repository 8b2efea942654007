// The show's start-up on the baked data, broken into its parts, beside a peer
// measured in the same run: decoding the same pictures with libjpeg-turbo.
// Run it with the data directory as the working directory (build/data), or
// name it in QUILLASTRA_DATA.
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/logo_outlines.h"
#include "assets/outline_shapes.h"
#include "assets/texture_batch.h"
#include "assets/texture_loader.h"
#include "demo/music_sources.h"
#include "demo/platform_upload_contexts.h"
#include "platform/headless_gl.h"
#include "platform/mp3_stream.h"
#include "show/resource_map.h"
#include "show/show.h"
#include "show/show_paths.h"

namespace {

struct Context {
    HeadlessGl gl;
    Context() {
        const char* data = std::getenv("QUILLASTRA_DATA");
        if (data != nullptr) {
            std::filesystem::current_path(data);
        }
        const char* error = nullptr;
        if (!openHeadlessGl(gl, 64, 64, 0, &error)) {
            std::fprintf(stderr, "no headless OpenGL: %s\n", error);
            std::exit(1);
        }
    }
    ~Context() { closeHeadlessGl(gl); }
};

Context& context() {
    static Context instance;
    return instance;
}

// As the programs start the show: the loading threads with contexts of their
// own when the argument is 1, without (decoding only) when 0.
void wholeInitialise(benchmark::State& state) {
    Context& gl = context();
    HeadlessUploadContexts contexts;
    const int count = state.range(0) != 0 ? textureWorkerCount() : 0;
    const UploadContexts uploads = headlessUploadContexts(contexts, gl.gl, count);
    for (auto _ : state) {
        auto render = std::make_unique<RenderContext>();
        render->uploads = uploads;
        auto show = std::make_unique<Show>();
        LoadFailure failure;
        if (!initialise(*show, *render, failure)) {
            state.SkipWithError((failure.caption + ": " + failure.text).c_str());
            break;
        }
        // Textures and lists live on in the context; free them between runs.
        glDeleteTextures(render->textures.count, render->textures.names.data());
        glDeleteLists(1, 2000);
    }
    closeHeadlessUploadContexts(contexts);
}

// What the live program waits for before its first frame: the show's data,
// with the music decoding beside it until its first second is in.
void startWithMusic(benchmark::State& state) {
    Context& gl = context();
    HeadlessUploadContexts contexts;
    const UploadContexts uploads = headlessUploadContexts(contexts, gl.gl, textureWorkerCount());
    for (auto _ : state) {
        Mp3Stream music;
        startMp3Stream(music, musicFile);
        auto render = std::make_unique<RenderContext>();
        render->uploads = uploads;
        auto show = std::make_unique<Show>();
        LoadFailure failure;
        std::string why;
        if (!initialise(*show, *render, failure) || !waitForMp3Start(music, 44100, why)) {
            state.SkipWithError("the show or its music cannot start");
            break;
        }
        state.PauseTiming();
        stopMp3Stream(music);
        glDeleteTextures(render->textures.count, render->textures.names.data());
        glDeleteLists(1, 2000);
        state.ResumeTiming();
    }
    closeHeadlessUploadContexts(contexts);
}

void texturesOnly(benchmark::State& state) {
    context();
    for (auto _ : state) {
        auto render = std::make_unique<RenderContext>();
        LoadFailure failure;
        int slot = 0;
        for (const char* file : kPictureFiles) {
            loadTexture(*render, file, 10 + slot++, failure);
        }
        glDeleteTextures(render->textures.count, render->textures.names.data());
    }
}

void shapesOnly(benchmark::State& state) {
    context();
    for (auto _ : state) {
        for (const ShapeFileEntry& entry : kShapeFileManifest) {
            ShapeFile file;
            readShapeFile(entry.fileName, file);
            buildShapeLists(file, 3000, 1.0);
        }
        glDeleteLists(3000, 200);
    }
}

void pathsOnly(benchmark::State& state) {
    for (auto _ : state) {
        auto paths = std::make_unique<ShowPaths>();
        RandomGenerator generator;
        generateShowPaths(*paths, generator);
        benchmark::DoNotOptimize(paths->wanderPath.count);
    }
}

// The peer: libjpeg-turbo decoding the same pictures to RGB (no upload).
void libjpegDecodeOnly(benchmark::State& state) {
    std::vector<uint8_t> row;
    for (auto _ : state) {
        for (const char* file : kPictureFiles) {
            FILE* f = std::fopen(file, "rb");
            if (f == nullptr) {
                state.SkipWithError("missing data");
                return;
            }
            jpeg_decompress_struct info;
            jpeg_error_mgr errors;
            info.err = jpeg_std_error(&errors);
            jpeg_create_decompress(&info);
            jpeg_stdio_src(&info, f);
            jpeg_read_header(&info, TRUE);
            info.dct_method = JDCT_ISLOW;
            info.do_fancy_upsampling = FALSE;
            jpeg_start_decompress(&info);
            row.resize(static_cast<size_t>(info.output_width) * info.output_components);
            JSAMPROW rows[1] = {row.data()};
            while (info.output_scanline < info.output_height) {
                jpeg_read_scanlines(&info, rows, 1);
            }
            jpeg_finish_decompress(&info);
            jpeg_destroy_decompress(&info);
            std::fclose(f);
        }
    }
}

BENCHMARK(wholeInitialise)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(startWithMusic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(texturesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(shapesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(pathsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(libjpegDecodeOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
