#pragma once

#include <array>

#include "platform/headless_gl.h"
#include "platform/window_system.h"
#include "render/upload_contexts.h"

// The show's loading threads' contexts of their own, made by the platform:
// at most this many.
inline constexpr int kMostUploadContexts = 4;

// Over the window system's loader contexts (none where it has none). They
// live as long as the window's own context.
struct WindowUploadContexts {
    WindowSystem* windows = nullptr;
    std::array<void*, kMostUploadContexts> contexts{};
};
UploadContexts windowUploadContexts(WindowUploadContexts& record, WindowSystem& windows, int count);

// Over headless OpenGL: surfaceless contexts, destroyed by
// closeHeadlessUploadContexts.
struct HeadlessUploadContexts {
    HeadlessGl* gl = nullptr;
    std::array<void*, kMostUploadContexts> contexts{};
};
UploadContexts headlessUploadContexts(HeadlessUploadContexts& record, HeadlessGl& gl, int count);
void closeHeadlessUploadContexts(HeadlessUploadContexts& record);
