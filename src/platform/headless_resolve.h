#pragma once

#include "platform/headless_gl.h"

// A multisampled pbuffer on Mesa's surfaceless platform is read back one
// sample a pixel, not averaged as a window's samples are at its swap. The
// resolve target is a single-sample framebuffer of the pbuffer's size that
// the samples are averaged into before a read.

// Makes gl's resolve target when its pbuffer has samples (current context);
// false when the context has no framebuffer objects to make it with.
bool openResolveTarget(HeadlessGl& gl);
void closeResolveTarget(HeadlessGl& gl);
