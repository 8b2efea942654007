#pragma once

struct Shell;

constexpr const char* showWindowTitle = " = Quillastra TRN 2008 = ";

// Opens the show's window: the full-screen mode change (or the user's
// consent to windowed mode), the window with its OpenGL context
// (multisampled in the multisample program), the projection and the initial
// state. On failure everything is released, the reason shown in an "ERROR"
// box, and false returned.
bool createWindowAndContext(Shell& shell, const char* title, int width, int height,
                            bool fullscreenRequested);

// Releases the context and the window and puts the desktop's mode back.
// Problems are reported in "SHUTDOWN ERROR" boxes and never stop it.
void destroyWindowAndContext(Shell& shell);

// Viewport and a 45 degree perspective for a window size (height 0 counts as 1).
void applyViewport(int width, int height);

// The fixed initial state of the window's context.
void initGraphicsState();
