#pragma once

#include <cstdint>
#include <functional>

#include "engine/time/TimerScheduler.h"
#include "engine/tween/Ease.h"

namespace gorvo::engine {

class AnimationCurve;
class TweenManager;

struct TweenId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  constexpr bool operator==(const TweenId&) const = default;
  constexpr bool IsNull() const { return index == 0; }
};

enum class LoopType : std::uint8_t {
  Restart,      // every loop starts again from the start value
  Yoyo,         // every other loop runs backwards
  Incremental,  // every loop carries on from where the previous one ended
};

// What the TweenManager's factories return: chain the settings, keep the id. Settings apply at
// once and do nothing once the tween is gone. Delay, speed and relative end values are read
// when the tween starts, so set them before its first step (right after creating it).
class Tween {
 public:
  Tween() = default;

  TweenId id() const { return id_; }
  operator TweenId() const { return id_; }  // NOLINT: callers store plain ids

  Tween& SetEase(Ease ease);
  Tween& SetEase(const AnimationCurve& curve);  // copied; its keys span the whole duration
  // count < 0 loops until killed; 0 counts as 1.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Seconds before the first step, once (not per loop).
  Tween& SetDelay(float seconds);
  // The factory's duration becomes a speed in units (degrees for rotations) per second, and
  // the duration is the distance to cover (a path's length) over that speed.
  Tween& SetSpeedBased(bool speedBased = true);
  // End values (and path waypoints) become offsets from the start value.
  Tween& SetRelative(bool relative = true);
  // Realtime tweens keep running at time scale 0.
  Tween& SetTimeKind(TimeKind kind);
  // After every step, the final one included (not on a kill that completes).
  Tween& OnUpdate(std::function<void()> callback);
  // Once, when the last loop ends or on a kill that completes.
  Tween& OnComplete(std::function<void()> callback);

 private:
  friend class TweenManager;
  Tween(TweenManager& manager, TweenId id) : manager_(&manager), id_(id) {}
  template <typename Change>
  Tween& Configure(Change change);

  TweenManager* manager_ = nullptr;
  TweenId id_;
};

}  // namespace gorvo::engine
