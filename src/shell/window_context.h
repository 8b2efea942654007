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
