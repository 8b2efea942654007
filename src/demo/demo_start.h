#pragma once

#include <string>

#include "demo/demo.h"
#include "demo/show_start.h"
#include "platform/window_system.h"

enum class MusicStart {
    playing,
    noSoundDevice,
    noMusicFile,  // missing, unreadable or empty
};

// Starts decoding `musicFile` on its own thread, to have it ready by the time
// the show's data is loaded. Its failures wait for startLiveMusic to report.
void beginMusicDecode(Demo& demo);

// Opens the sound output and plays `musicFile` once from its first sample as
// soon as its first second is decoded (decoding it first if beginMusicDecode
// did not), the rest following far faster than it plays; the demo's frames hear it from then on.
// Just before it plays, buffer swaps stop waiting for the display (where the driver lets them), so
// frames follow each other as fast as they are drawn. A file that cannot be
// played gives mpg123's reason.
MusicStart startLiveMusic(Demo& demo, WindowSystem& windows, std::string& reason);
