// Opens the show's kind of window, puts a capture text on the clipboard as
// the closing sequence does, and ends the process at once, as it does too.
#include "platform/platform.h"
#include "shell/capture_text.h"

int main() {
    Platform& platform = systemPlatform();
    if (!openDisplay(platform.windows)) {
        return 2;
    }
    WindowRequest request;
    request.title = "clipboard probe";
    request.width = 64;
    request.height = 64;
    if (openWindow(platform.windows, request) != WindowOpenResult::opened) {
        return 3;
    }
    std::string log;
    CaptureValues values;
    values.eye[0] = 12.0;
    values.eye[1] = 0.05;
    values.eye[2] = 1234567.0;
    appendCapture(log, values);
    const bool copied = copyTextToClipboard(log, platform.clipboard);
    exitProcess(platform.process, copied ? 0 : 4);
    return 5;
}
