#pragma once

#include <string>
#include <vector>

#include "assets/texture_loader.h"
#include "demo/demo.h"
#include "demo/variant.h"
#include "platform/window_system.h"

// Creates the variant's show for a drawing size and loads its data (every
// texture with linear filtering, the shapes, the logo, the paths), read
// relative to the working directory. On a missing or broken file returns
// false with the message to show.
bool startShow(DemoState& state, const Variant& variant, int viewWidth, int viewHeight,
               LoadFailure& failure);

// Every file the show cannot start without, relative to the data directory:
// the pictures, the logo and the shape files (the music is looked for when
// it starts, and only with music on).
std::vector<std::string> showDataFiles();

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
