#pragma once

// A message box is drawn by a process of its own on X11 (SDL forks one), and
// while it is up SDL's own SIGINT and SIGTERM handlers only queue a quit that
// nobody reads. The guard around a box makes SIGTERM, SIGINT and SIGHUP close
// the box, its process included, so the program goes on as after the box and
// ends as it would then; and it makes the box's process die with the
// program, even when the program is killed. Signals the program was started
// ignoring (nohup, a background job) stay ignored.
//
//   beginBoxGuard();
//   ...show the box...
//   const int signal = endBoxGuard();  // the signal that closed it, or 0

void beginBoxGuard();

// The signal that closed the box, or 0 when it was answered.
int endBoxGuard();

// The signal that closed an earlier box, or 0. Once one has, the program is
// on its way out and shows no more boxes.
int boxClosingSignal();
