#pragma once

class GuardedApplication;

// The program's start, in order: one running instance per home, the title,
// the Turkish conventions, the settings, the log-in, the splash and the main
// window, then the event loop. Returns the exit code.
namespace StartUp {

int run(GuardedApplication &app);

} // namespace StartUp
