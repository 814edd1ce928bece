#include "engine/tween/TweenManager.h"

namespace gorvo::engine {
void TweenManager::Advance(float, float) {}
void TweenManager::KillAll(bool) {}
}  // namespace gorvo::engine
