#pragma once

// The virtual-key code (as the key table indexes it) for an SDL key code:
// Escape 0x1B, letters and digits as their capitals, the usual named keys.
// 0 for keys the table does not know.
int virtualKeyFor(int sdlKeycode);
