#pragma once

#include "capture_options.h"
#include "show_session.h"

// The frames from --from to --to: encoded to a video, profiled, timed, or
// any of these together. Prints its progress and how it ended; returns the
// exit code (128 + the signal when a stop signal ended it early).
int captureSpan(ShowSession& session, const CaptureOptions& options);
