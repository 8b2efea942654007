#pragma once

// The window's drawing state, apart from the window itself: what the show
// finds in a new context and after a resize.

// Viewport and a 45 degree perspective for a window size (height 0 counts as 1).
void applyViewport(int width, int height);

// The fixed initial state of the window's context.
void initGraphicsState();
