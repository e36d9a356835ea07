// Leaks the sanitizer build finds in system libraries the window pulls in, not in the game.
extern "C" const char* __lsan_default_suppressions() {
  // SDL's D-Bus connection (screensaver inhibition) keeps its read buffers for the process.
  return "leak:libdbus-1.so\n";
}
