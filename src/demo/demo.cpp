#include "demo/demo.h"

void releaseDemo(Demo& demo) {
    closeSoundDevice(demo.liveMusic.device);
    demo.state.music = nullptr;
    closeSpectrumAnalyser(demo.liveMusic.analyser);
    demo.state.show.reset();
}
