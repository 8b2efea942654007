/*
 * Creates the variant's show for a drawing size, lists the data files the show needs, and starts
 * the live music. beginMusicDecode can be called early so that decoding runs while the show loads.
 * startLiveMusic opens the device at 44100 Hz, starts decoding if no decode thread is running yet,
 * and waits for the first samples. It then opens the spectrum analyser and stops swaps waiting for
 * the display before the music plays. On success, demo.state.music points at demo.liveSource,
 * which wraps demo.liveMusic.
 */
#include "demo/demo_start.h"

#include <string>

#include "show/resource_map.h"

bool startShow(DemoState& state, const Variant& variant, int viewWidth, int viewHeight,
               LoadFailure& failure) {
    setLinearFilters();
    RenderContext& context = *state.context;
    context.viewWidth = viewWidth;
    context.viewHeight = viewHeight;
    state.show = std::make_unique<Show>();
    state.show->fadeStart = variant.closingFadeStart;
    state.show->fadeRate = variant.closingFadeRate;
    state.show->towerStart = variant.towerLevelsFrom;
    return initialise(*state.show, context, failure);
}

std::vector<std::string> showDataFiles() {
    std::vector<std::string> files(kPictureFiles.begin(), kPictureFiles.end());
    for (const ShapeFileEntry& shapes : kShapeFileManifest) {
        files.emplace_back(shapes.fileName);
    }
    return files;
}

void beginMusicDecode(Demo& demo) {
    startMp3Stream(demo.liveMusic.stream, musicFile);
}

MusicStart startLiveMusic(Demo& demo, WindowSystem& windows, std::string& reason) {
    LiveMusic& music = demo.liveMusic;
    if (!openSoundDevice(music.device, 44100)) {
        return MusicStart::noSoundDevice;
    }
    Mp3Stream& stream = music.stream;
    if (!stream.thread.joinable()) {
        beginMusicDecode(demo);
    }
    if (!waitForMp3Start(stream, static_cast<uint32_t>(music.device.rate), reason)) {
        return MusicStart::noMusicFile;
    }
    openSpectrumAnalyser(music.analyser);
    setSwapInterval(windows, 0);
    // When the decoded rate equals the device rate, the device reads straight from the stream
    // while it is still decoding. Any other rate needs the complete decoded piece handed over at
    // its own rate.
    if (stream.rate == static_cast<int>(music.device.rate)) {
        playStream(music.device, stream);
    } else {
        // Converting the rate takes the whole piece: wait for the rest.
        if (!waitForMp3End(stream, reason)) {
            return MusicStart::noMusicFile;
        }
        const uint32_t length = mp3Length(stream);
        // Copies only the first mp3Length samples of the stream's buffer, so the device gets
        // exactly the decoded piece.
        playSample(music.device,
                   std::vector<int16_t>(stream.samples.begin(), stream.samples.begin() + length),
                   static_cast<uint32_t>(stream.rate));
    }
    // The source is kept inside demo rather than as a local, so the pointer stored in state.music
    // stays valid as long as demo does.
    demo.liveSource = liveMusicSource(music);
    demo.state.music = &demo.liveSource;
    return MusicStart::playing;
}
