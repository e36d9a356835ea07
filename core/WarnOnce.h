#pragma once
// "Say it once" for log lines about a slip that would otherwise repeat every frame or every
// request (a remote value the builder did not wire, a missing level index). One process-wide set
// of topics, so a test can forget them all in one place and see the warning again.
#include <string_view>

namespace Quillmark::Core {

struct WarnOnce {
  // True the first time `topic` is asked for since the start (or the last Reset).
  static bool First(std::string_view topic);
  // Test fixtures: every topic may warn again.
  static void Reset();
};

}  // namespace Quillmark::Core
