#pragma once

// SIGHUP, SIGINT and SIGTERM end a video early but whole: they are held
// while frames are made and looked for between frames, and the capture then
// closes the pipe so that ffmpeg finishes the file.

// Holds the stop signals from now on: they stay pending until looked for.
void holdStopSignals();

// The first stop signal that arrived while held, or 0.
int stopSignal();

// "SIGHUP", "SIGINT" or "SIGTERM".
const char* signalName(int signal);
