#pragma once

// A line of small block letters over the finished picture, for tools such as
// the rehearsal overlay: white on a dark box, `scale` screen pixels per font
// pixel, its top-left corner at (x, y) pixels from the top-left of a view of
// viewWidth x viewHeight. Knows digits, capitals and . : - / [ ] + and space;
// other characters draw as space. Leaves every OpenGL state as it was.
void drawOverlayText(const char* text, int x, int y, int scale, int viewWidth, int viewHeight);
