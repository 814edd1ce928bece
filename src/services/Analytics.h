#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvo {

// The analytics sink the game logs its events to. Until a real service is wired, events go to
// the debug log and are kept (the latest few hundred, by the current scene) so tests and the
// simulator can read them.
class Analytics {
 public:
  static void LogEvent(std::string_view name);
  static const std::vector<std::string>& Recent();
  static void ClearRecent();
};

}  // namespace gorvo
