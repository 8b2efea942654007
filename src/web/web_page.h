#pragma once

// Implemented by the page (web_library.js).
extern "C" {

// What the program tells the page around the show.

// A message box: shown in the page over everything (and written to the
// console as "caption: text").
void showWebMessage(const char* text, const char* caption);

// The show is over with this exit code; the page takes its canvas away.
void reportWebEnd(int code);

// Capture mode: the frame is drawn (null), or why it is not.
void reportWebCapture(const char* error);
}
