/*
 * Stores event names in the current scene's context, so reading and clearing act on whichever
 * scene is current at the call.
 */
#include "services/Analytics.h"

#include "engine/base/Log.h"
#include "engine/base/SceneContext.h"

namespace gorvo {
namespace {

constexpr size_t kKept = 256;

struct RecentEvents {
  std::vector<std::string> names;
};

// The current scene's: each battle keeps its own.
std::vector<std::string>& Events() { return engine::SceneContext::Current().Get<RecentEvents>().names; }

}  // namespace

void Analytics::LogEvent(std::string_view name) {
  engine::Log::Debug("analytics: {}", name);
  auto& events = Events();
  // At 256 names the oldest 128 go in one step, leaving 129 after the append.
  if (events.size() >= kKept) events.erase(events.begin(), events.begin() + kKept / 2);
  events.emplace_back(name);
}

const std::vector<std::string>& Analytics::Recent() { return Events(); }
void Analytics::ClearRecent() { Events().clear(); }

}  // namespace gorvo
