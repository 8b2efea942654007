/*
 * Closes the sound device before stopping its stream, then drops the music and the show.
 */
#include "demo/demo.h"

void releaseDemo(Demo& demo) {
    closeSoundDevice(demo.liveMusic.device);
    stopMp3Stream(demo.liveMusic.stream);
    demo.state.music = nullptr;
    closeSpectrumAnalyser(demo.liveMusic.analyser);
    demo.state.show.reset();
}
