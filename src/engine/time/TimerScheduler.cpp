#include "engine/time/TimerScheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace gorvo::engine {

struct TimerScheduler::Slot {
  Callback callback;
  double due = 0.0;
  double period = 0.0;
  int remaining = 0;  // further firings after the next; < 0 without end
  int frameInterval = 0;  // > 0 for frame timers
  int frameCountdown = 0;
  std::uint32_t generation = 1;
  TimeKind kind = TimeKind::Scaled;
  bool alive = false;
  bool firing = false;
  bool releaseAfterFire = false;
};

TimerScheduler::TimerScheduler(const Clock& clock) : clock_(clock) {}
TimerScheduler::~TimerScheduler() = default;

TimerScheduler::Slot& TimerScheduler::At(std::uint32_t index) const {
  return chunks_[index >> kChunkBits][index & (kChunkSize - 1)];
}

TimerId TimerScheduler::Allocate() {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = slotCount_++;
    if ((index >> kChunkBits) >= chunks_.size()) chunks_.push_back(std::make_unique<Slot[]>(kChunkSize));
  }
  Slot& s = At(index);
  s.alive = true;
  ++activeCount_;
  return {index, s.generation};
}

void TimerScheduler::Release(std::uint32_t index) {
  Slot& s = At(index);
  if (s.firing) {
    s.releaseAfterFire = true;  // its callback is running; free the slot when it returns
    return;
  }
  s.callback = nullptr;
  ++s.generation;
  freeSlots_.push_back(index);
}

double TimerScheduler::Now(TimeKind kind) const {
  return kind == TimeKind::Scaled ? clock_.time() : clock_.unscaledTime();
}

TimerId TimerScheduler::After(double delaySeconds, Callback callback, TimeKind kind) {
  return Every(delaySeconds, std::move(callback), kind, 1);
}

TimerId TimerScheduler::Every(double periodSeconds, Callback callback, TimeKind kind, int repeatCount) {
  if (!callback || repeatCount == 0) return {};
  if (!std::isfinite(periodSeconds) || periodSeconds < 0.0) {
    Log::Warning("Timer: invalid period {}; using 0", periodSeconds);
    periodSeconds = 0.0;
  }
  const TimerId id = Allocate();
  Slot& s = At(id.index);
  s.callback = std::move(callback);
  s.kind = kind;
  s.period = periodSeconds;
  s.due = Now(kind) + periodSeconds;
  s.remaining = repeatCount < 0 ? -1 : repeatCount - 1;
  s.frameInterval = 0;
  Schedule(id);
  return id;
}

TimerId TimerScheduler::EveryNFrames(int frames, Callback callback, TimeKind kind) {
  if (!callback) return {};
  const TimerId id = Allocate();
  Slot& s = At(id.index);
  s.callback = std::move(callback);
  s.kind = kind;
  s.remaining = -1;
  s.frameInterval = std::max(frames, 1);
  s.frameCountdown = s.frameInterval;
  Schedule(id);
  return id;
}

void TimerScheduler::Schedule(TimerId id) {
  if (firing_)
    queued_.push_back(id);
  else
    Insert(id);
}

void TimerScheduler::Insert(TimerId id) {
  if (!IsActive(id)) return;  // cancelled (and maybe reused) while queued
  const std::uint32_t index = id.index;
  Slot& s = At(index);
  if (s.frameInterval > 0) {
    frameTimers_.push_back({0.0, index, s.generation});
    return;
  }
  Wheel& w = wheels_[static_cast<int>(s.kind)];
  auto bucket = static_cast<std::int64_t>(std::floor(s.due * kBucketsPerSecond));
  bucket = std::max(bucket, w.processedBucket);
  w.buckets[static_cast<size_t>(bucket & (kBucketCount - 1))].push_back({s.due, index, s.generation});
}

void TimerScheduler::Cancel(TimerId id) {
  if (!IsActive(id)) return;
  Slot& s = At(id.index);
  s.alive = false;
  --activeCount_;
  Release(id.index);
}

bool TimerScheduler::IsActive(TimerId id) const {
  if (id.index == 0 || id.index >= slotCount_) return false;
  const Slot& s = At(id.index);
  return s.alive && s.generation == id.generation;
}

void TimerScheduler::CancelAll() {
  for (std::uint32_t i = 1; i < slotCount_; ++i) {
    Slot& s = At(i);
    if (s.alive) Cancel({i, s.generation});
  }
}

void TimerScheduler::Advance() {
  firing_ = true;
  AdvanceWheel(wheels_[static_cast<int>(TimeKind::Realtime)], clock_.unscaledTime());
  AdvanceWheel(wheels_[static_cast<int>(TimeKind::Scaled)], clock_.time());
  AdvanceFrameTimers(clock_.deltaTime() > 0.0f);
  firing_ = false;
  for (size_t i = 0; i < queued_.size(); ++i) Insert(queued_[i]);
  queued_.clear();
}

void TimerScheduler::AdvanceWheel(Wheel& w, double now) {
  const double limit = now + Clock::kTimeEpsilon;
  const auto target = static_cast<std::int64_t>(std::floor(limit * kBucketsPerSecond));
  // A jump of a whole turn or more visits every bucket once.
  const std::int64_t first = std::max(w.processedBucket, target - (kBucketCount - 1));
  for (std::int64_t b = first; b <= target; ++b) {
    std::vector<Entry>& bucket = w.buckets[static_cast<size_t>(b & (kBucketCount - 1))];
    for (size_t i = 0; i < bucket.size();) {
      const Entry e = bucket[i];
      const Slot& s = At(e.index);
      const bool stale = s.generation != e.generation || !s.alive;
      if (!stale && e.due > limit) {
        ++i;  // due on a later turn of the wheel
        continue;
      }
      bucket[i] = bucket.back();
      bucket.pop_back();
      if (!stale) Fire(e.index);
    }
  }
  w.processedBucket = std::max(w.processedBucket, target);
}

void TimerScheduler::AdvanceFrameTimers(bool scaledMoved) {
  for (size_t i = 0; i < frameTimers_.size();) {
    const Entry e = frameTimers_[i];
    Slot& s = At(e.index);
    if (s.generation != e.generation || !s.alive) {
      frameTimers_[i] = frameTimers_.back();
      frameTimers_.pop_back();
      continue;
    }
    ++i;
    if (s.kind == TimeKind::Scaled && !scaledMoved) continue;
    if (--s.frameCountdown > 0) continue;
    s.frameCountdown = s.frameInterval;
    s.firing = true;
    s.callback();
    s.firing = false;
    if (s.releaseAfterFire) {
      s.releaseAfterFire = false;
      Release(e.index);
    }
  }
}

void TimerScheduler::Fire(std::uint32_t index) {
  Slot& s = At(index);
  const bool last = s.remaining == 0;
  if (!last) {
    if (s.remaining > 0) --s.remaining;
    s.due += s.period;
    // Never more than one firing per frame, even when the period is shorter than the frame.
    const double now = Now(s.kind);
    if (s.due <= now) s.due = now + std::max(s.period, Clock::kTimeEpsilon * 2);
    queued_.push_back({index, s.generation});
  }
  s.firing = true;
  s.callback();
  s.firing = false;
  if (last && s.alive) {
    s.alive = false;
    --activeCount_;
    s.releaseAfterFire = true;
  }
  if (s.releaseAfterFire) {
    s.releaseAfterFire = false;
    Release(index);
  }
}

void TimerGroup::Bind(TimerScheduler& scheduler) {
  if (scheduler_ != &scheduler) Dispose();
  scheduler_ = &scheduler;
}

TimerId TimerGroup::Track(TimerId id) {
  if (id.IsNull()) return id;
  // Forget finished timers before growing, so the list stays as long as the live set.
  if (ids_.size() == ids_.capacity())
    std::erase_if(ids_, [this](TimerId t) { return !scheduler_->IsActive(t); });
  ids_.push_back(id);
  return id;
}

TimerId TimerGroup::After(double delaySeconds, TimerScheduler::Callback callback, TimeKind kind) {
  if (!scheduler_) return Log::Error("TimerGroup used before Bind"), TimerId{};
  return Track(scheduler_->After(delaySeconds, std::move(callback), kind));
}

TimerId TimerGroup::Every(double periodSeconds, TimerScheduler::Callback callback, TimeKind kind, int repeatCount) {
  if (!scheduler_) return Log::Error("TimerGroup used before Bind"), TimerId{};
  return Track(scheduler_->Every(periodSeconds, std::move(callback), kind, repeatCount));
}

TimerId TimerGroup::EveryFrame(TimerScheduler::Callback callback, TimeKind kind) {
  return EveryNFrames(1, std::move(callback), kind);
}

TimerId TimerGroup::EveryNFrames(int frames, TimerScheduler::Callback callback, TimeKind kind) {
  if (!scheduler_) return Log::Error("TimerGroup used before Bind"), TimerId{};
  return Track(scheduler_->EveryNFrames(frames, std::move(callback), kind));
}

void TimerGroup::Add(TimerId id) {
  if (scheduler_) Track(id);
}

void TimerGroup::Cancel(TimerId id) {
  if (scheduler_) scheduler_->Cancel(id);
}

void TimerGroup::Dispose() {
  if (!scheduler_) return;
  // Swap first: a cancelled timer's captured state may start new timers in this group.
  std::vector<TimerId> ids;
  ids.swap(ids_);
  for (TimerId id : ids) scheduler_->Cancel(id);
  ids.clear();
  if (ids_.empty()) ids_.swap(ids);
}

size_t TimerGroup::activeCount() const {
  if (!scheduler_) return 0;
  return static_cast<size_t>(std::count_if(ids_.begin(), ids_.end(), [this](TimerId t) { return scheduler_->IsActive(t); }));
}

}  // namespace gorvo::engine
