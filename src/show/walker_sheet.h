#pragma once

// The walker sheet: 28 frames of a walking figure in 16 columns and 2 rows,
// which the first half's walkers step through.

// Frame index (0..27) of the walker sheet for an animation clock: the clock
// truncated, modulo 28, never negative.
int walkerFrame(double clock);

// Frame k of the walker sheet (16 columns, 2 rows) on the square from
// (-1, -1) to (1, 1).
void walkerQuad(int k);
