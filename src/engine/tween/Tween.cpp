/*
 * Applies chained settings straight to a tween's record in the TweenManager. Each setter hands a
 * small change to Configure, which looks the tween up by id on every call and returns the same
 * handle so that calls chain.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace gorvo::engine {

template <typename Change>
Tween& Tween::Configure(Change change) {
  // A default Tween has no manager and a finished one no live record; either way change is not
  // run.
  if (manager_)
    if (TweenManager::Record* r = manager_->Live(id_)) change(*r, manager_->ExtrasAt(id_.index));
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  return Configure([&](auto& r, auto&) {
    r.ease = ease;
    // The last SetEase wins: a curve set earlier stays stored but is no longer read.
    r.curve = false;
  });
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  return Configure([&](auto& r, auto& extras) {
    extras.curve = curve;
    r.curve = true;
  });
}

Tween& Tween::SetLoops(int count, LoopType type) {
  return Configure([&](auto& r, auto&) {
    r.loops = count < 0 ? -1 : std::max(count, 1);
    r.loopType = type;
  });
}

Tween& Tween::SetDelay(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    Log::Warning("Tween: invalid delay {}; using 0", seconds);
    seconds = 0.0f;
  }
  return Configure([&](auto& r, auto&) { r.delay = seconds; });
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  return Configure([&](auto& r, auto&) { r.speedBased = speedBased; });
}

Tween& Tween::SetRelative(bool relative) {
  return Configure([&](auto& r, auto&) { r.relative = relative; });
}

Tween& Tween::SetTimeKind(TimeKind kind) {
  return Configure([&](auto& r, auto&) { r.timeKind = kind; });
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  return Configure([&](auto& r, auto& extras) {
    // Read before the move below, which leaves callback in an unspecified state.
    r.hasUpdate = static_cast<bool>(callback);
    extras.onUpdate = std::move(callback);
  });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  return Configure([&](auto&, auto& extras) { extras.onComplete = std::move(callback); });
}

}  // namespace gorvo::engine
