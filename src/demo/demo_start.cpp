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
    return state.show->initialise(context, failure);
}

std::vector<std::string> showDataFiles() {
    std::vector<std::string> files;
    for (const TextureManifestEntry& entry : kTextureManifest) {
        files.emplace_back(entry.colourFile);
        if (entry.alphaFile != nullptr) {
            files.emplace_back(entry.alphaFile);
        }
    }
    files.emplace_back(kLogoFile);
    for (const ShapeFileEntry& shapes : kShapeFileManifest) {
        files.emplace_back(shapes.fileName);
    }
    return files;
}

MusicStart startLiveMusic(Demo& demo, WindowSystem& windows, std::string& reason) {
    LiveMusic& music = demo.liveMusic;
    if (!openSoundDevice(music.device, 44100)) {
        return MusicStart::noSoundDevice;
    }
    DecodedAudio audio;
    if (!decodeMp3Mono(musicFile, audio, reason)) {
        return MusicStart::noMusicFile;
    }
    if (audio.samples.empty() || audio.rate <= 0) {
        reason = "no sound in the file";
        return MusicStart::noMusicFile;
    }
    openSpectrumAnalyser(music.analyser);
    setSwapInterval(windows, 0);
    playSample(music.device, std::move(audio.samples), static_cast<uint32_t>(audio.rate));
    demo.liveSource = liveMusicSource(music);
    demo.state.music = &demo.liveSource;
    return MusicStart::playing;
}
