#pragma once

struct Shell;
struct MessageBoxes;

// True when name is one whole space-separated entry of the extension string:
// a match must start the string or follow a space, and end the string or be
// followed by a space. A null string has no extensions.
bool hasExtension(const char* extensions, const char* name);

// True for the renderers of the two slow card families ("5200", "6200").
bool isSlowRenderer(const char* renderer);

// Reads GL_RENDERER and warns about a slow card.
void checkGraphicsCard(MessageBoxes& messages);
void warnAboutSlowCard(const char* renderer, MessageBoxes& messages);

// Makes the off-screen surface: a second context sharing lists and textures
// with the window's, with a framebuffer object of the drawing size (4 samples
// when the driver can, else a warning and a plain one). The window's context
// is current again afterwards, with its state reset. False without a current
// context or framebuffer objects: the process then ends silently with code 0.
bool createOffscreenBuffer(Shell& shell);

// The state the show starts from in the window's context.
void resetWindowState();
