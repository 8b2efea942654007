#pragma once

#include <cstdint>

#include "music/score.h"

// Seconds an instrument may go on sounding after its note is released.
double noteTail(Instrument instrument);

// First and one-past-last frame the note sounds in.
int64_t noteFirstFrame(const NoteEvent& note);
int64_t noteEndFrame(const NoteEvent& note);

// Adds one note into a stereo track that holds frames [first, first + count).
// The note is always synthesised from its own start, so a part of the piece
// sounds the same whether it is rendered alone or within the whole.
void renderNote(const NoteEvent& note, int64_t first, int64_t count, float* left, float* right);
