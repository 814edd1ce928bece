#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/SlotFreeList.h"

namespace gorvo::engine {

class Clock;

inline constexpr int TimerSchedulerNearPerSecond = 64;

enum class TimeKind : std::uint8_t { Scaled, Realtime };

struct TimerId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  constexpr bool operator==(const TimerId&) const = default;
  constexpr bool IsNull() const { return index == 0; }
};

// One-shot, repeating, per-frame and every-N-frames timers on scaled or real time.
// Time-based timers sit in a two-level timing wheel, so starting, cancelling and firing cost
// O(1) regardless of how many are pending. The near level is small on purpose: its memory is
// reused every 1/8 s and stays in cache. A repeating timer's
// first tick comes one period after it starts and fires at most once per frame. Timers made
// while timers are firing are queued and never fire in the frame they were made.
class TimerScheduler {
 public:
  using Callback = std::function<void()>;

  explicit TimerScheduler(const Clock& clock);
  ~TimerScheduler();
  TimerScheduler(const TimerScheduler&) = delete;
  TimerScheduler& operator=(const TimerScheduler&) = delete;

  TimerId After(double delaySeconds, Callback callback, TimeKind kind = TimeKind::Scaled);
  // repeatCount < 0 repeats until cancelled.
  TimerId Every(double periodSeconds, Callback callback, TimeKind kind = TimeKind::Scaled, int repeatCount = -1);
  // Per-frame timers skip frames in which their clock did not move (scaled time at scale 0).
  TimerId EveryFrame(Callback callback, TimeKind kind = TimeKind::Scaled) {
    return EveryNFrames(1, std::move(callback), kind);
  }
  TimerId EveryNFrames(int frames, Callback callback, TimeKind kind = TimeKind::Scaled);

  void Cancel(TimerId id);
  bool IsActive(TimerId id) const;
  void CancelAll();
  size_t activeCount() const { return activeCount_; }

  // Fires everything due at the clock's current time; the scene calls it once a frame.
  void Advance();

 private:
  // Wheel entries carry the timing state, so a firing touches the slot only for its callback.
  struct Entry {
    double due;
    float period;
    int remaining;  // firings after the next one; < 0 without end
    std::uint32_t index;
    std::uint32_t generation;
  };
  struct FrameEntry {
    std::uint32_t index;
    std::uint32_t generation;
    int interval;
    int countdown;
    TimeKind kind;
  };
  // Near: 8 buckets of 1/64 s. Far: 64 buckets of 1/8 s (one far bucket = one near turn);
  // timers due beyond the far turn (8 s) wait in their far bucket and are looked at once a turn.
  static constexpr int kNearPerSecond = TimerSchedulerNearPerSecond;
  static constexpr int kNearCount = 8;
  static constexpr int kFarPerSecond = kNearPerSecond / kNearCount;
  static constexpr int kFarCount = 64;
  struct Wheel {
    std::array<std::vector<Entry>, kNearCount> near;
    std::array<std::vector<Entry>, kFarCount> far;
    std::int64_t processedNear = 0;  // last near bucket index handled (absolute)
    std::int64_t processedFar = 0;   // last far bucket index cascaded (absolute)
  };
  static constexpr std::uint32_t kChunkBits = 10;
  static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;

  Callback& CallbackAt(std::uint32_t index) const;
  TimerId Allocate(Callback callback);
  void Release(std::uint32_t index);
  bool Live(std::uint32_t index, std::uint32_t generation) const { return live_[index] == generation; }
  double Now(TimeKind kind) const;
  void Insert(Wheel& wheel, const Entry& entry, std::int64_t base);
  template <size_t N>
  static void PushToLevel(std::array<std::vector<Entry>, N>& level, size_t bucket, const Entry& entry);
  void AdvanceWheel(Wheel& wheel, double now);
  void Cascade(Wheel& wheel, std::int64_t farBucket, double limit, std::int64_t base);
  void AdvanceFrameTimers(bool scaledMoved);
  void Invoke(std::uint32_t index, bool last, std::uint32_t generation);

  const Clock& clock_;
  // Per slot. Callbacks are chunked so one keeps its address while it starts new timers.
  std::vector<std::unique_ptr<Callback[]>> callbackChunks_;
  std::vector<std::uint32_t> live_;        // the slot's generation while active, else 0
  std::vector<std::uint32_t> generation_;  // next id's generation; never 0
  SlotFreeList freeSlots_;
  Wheel wheels_[2];
  std::vector<FrameEntry> frameTimers_;
  // Made while firing; inserted after the pass so they never fire in the frame they were made.
  std::vector<Entry> queued_[2];
  std::vector<FrameEntry> queuedFrames_;
  size_t activeCount_ = 0;
  std::uint32_t firingIndex_ = 0;  // slot whose callback runs now (callbacks never nest)
  bool releaseFiring_ = false;     // that slot was released by its own callback
  bool firing_ = false;
};

// The timers of one owner: cancelled together by Dispose (and on destruction), so an object
// can drop every pending callback when it is disabled or returned to its pool.
class TimerGroup {
 public:
  TimerGroup() = default;
  explicit TimerGroup(TimerScheduler& scheduler) : scheduler_(&scheduler) {}
  ~TimerGroup() { Dispose(); }
  TimerGroup(const TimerGroup&) = delete;
  TimerGroup& operator=(const TimerGroup&) = delete;

  void Bind(TimerScheduler& scheduler);
  bool bound() const { return scheduler_ != nullptr; }

  TimerId After(double delaySeconds, TimerScheduler::Callback callback, TimeKind kind = TimeKind::Scaled);
  TimerId Every(double periodSeconds, TimerScheduler::Callback callback, TimeKind kind = TimeKind::Scaled,
                int repeatCount = -1);
  TimerId EveryFrame(TimerScheduler::Callback callback, TimeKind kind = TimeKind::Scaled);
  TimerId EveryNFrames(int frames, TimerScheduler::Callback callback, TimeKind kind = TimeKind::Scaled);
  void Add(TimerId id);

  void Cancel(TimerId id);
  void Dispose();
  size_t activeCount() const;

 private:
  TimerId Track(TimerId id);

  TimerScheduler* scheduler_ = nullptr;
  std::vector<TimerId> ids_;
};

}  // namespace gorvo::engine
