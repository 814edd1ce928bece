#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace gorvo::engine {

class Clock;

enum class TimeKind : std::uint8_t { Scaled, Realtime };

struct TimerId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  constexpr bool operator==(const TimerId&) const = default;
  constexpr bool IsNull() const { return index == 0; }
};

// One-shot, repeating, per-frame and every-N-frames timers on scaled or real time.
// Time-based timers sit in a timing wheel (64 buckets a second, 4 s a turn), so starting,
// cancelling and firing cost O(1) regardless of how many are pending. A repeating timer's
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
  struct Slot;
  struct Entry {
    double due;
    std::uint32_t index;
    std::uint32_t generation;
  };
  static constexpr int kBucketsPerSecond = 64;
  static constexpr int kBucketCount = 256;
  struct Wheel {
    std::array<std::vector<Entry>, kBucketCount> buckets;
    std::int64_t processedBucket = 0;
  };
  static constexpr std::uint32_t kChunkBits = 10;
  static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;

  Slot& At(std::uint32_t index) const;
  TimerId Allocate();
  void Release(std::uint32_t index);
  double Now(TimeKind kind) const;
  void Schedule(TimerId id);
  void Insert(TimerId id);
  void AdvanceWheel(Wheel& wheel, double now);
  void AdvanceFrameTimers(bool scaledMoved);
  void Fire(std::uint32_t index);

  const Clock& clock_;
  // Chunked so a slot keeps its address while its own callback starts new timers.
  std::vector<std::unique_ptr<Slot[]>> chunks_;
  std::uint32_t slotCount_ = 1;  // slot 0 is the null id
  std::vector<std::uint32_t> freeSlots_;
  Wheel wheels_[2];
  std::vector<Entry> frameTimers_;
  std::vector<TimerId> queued_;  // made or re-armed while firing
  size_t activeCount_ = 0;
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
