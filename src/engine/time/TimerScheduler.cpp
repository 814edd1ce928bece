#include "engine/time/TimerScheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace gorvo::engine {

TimerScheduler::TimerScheduler(const Clock& clock) : clock_(clock) {
  // Slot 0 is the null id.
  live_.push_back(0);
  generation_.push_back(1);
  callbackChunks_.push_back(std::make_unique<Callback[]>(kChunkSize));
}

TimerScheduler::~TimerScheduler() = default;

TimerScheduler::Callback& TimerScheduler::CallbackAt(std::uint32_t index) const {
  return callbackChunks_[index >> kChunkBits][index & (kChunkSize - 1)];
}

TimerId TimerScheduler::Allocate(Callback callback) {
  std::uint32_t index;
  if (!freeSlots_.Take(index)) {
    index = static_cast<std::uint32_t>(live_.size());
    live_.push_back(0);
    generation_.push_back(1);
    if ((index >> kChunkBits) >= callbackChunks_.size())
      callbackChunks_.push_back(std::make_unique<Callback[]>(kChunkSize));
  }
  CallbackAt(index) = std::move(callback);
  live_[index] = generation_[index];
  ++activeCount_;
  return {index, generation_[index]};
}

void TimerScheduler::Release(std::uint32_t index) {
  if (index == firingIndex_) {
    releaseFiring_ = true;  // its callback is running; free the slot when it returns
    return;
  }
  CallbackAt(index) = nullptr;
  if (++generation_[index] == 0) generation_[index] = 1;
  freeSlots_.Give(index);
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
  const TimerId id = Allocate(std::move(callback));
  const Entry entry{Now(kind) + periodSeconds, static_cast<float>(periodSeconds),
                    repeatCount < 0 ? -1 : repeatCount - 1, id.index, id.generation};
  Wheel& wheel = wheels_[static_cast<int>(kind)];
  if (firing_)
    queued_[static_cast<int>(kind)].push_back(entry);
  else
    Insert(wheel, entry, wheel.processedNear);
  return id;
}

TimerId TimerScheduler::EveryNFrames(int frames, Callback callback, TimeKind kind) {
  if (!callback) return {};
  const TimerId id = Allocate(std::move(callback));
  const int interval = std::max(frames, 1);
  (firing_ ? queuedFrames_ : frameTimers_).push_back({id.index, id.generation, interval, interval, kind});
  return id;
}

// Clock times are never negative, so truncation is floor (and much cheaper than std::floor).
static std::int64_t NearBucketOf(double seconds) {
  return static_cast<std::int64_t>(seconds * TimerSchedulerNearPerSecond);
}

// A burst of timers made at one moment lands in one bucket, and the next burst in another. A
// bucket that must grow takes every bucket of its level up with it, so a level reaches its
// steady size after one burst, not after a record burst in each of its buckets.
template <size_t N>
void TimerScheduler::PushToLevel(std::array<std::vector<Entry>, N>& level, size_t bucket, const Entry& entry) {
  std::vector<Entry>& into = level[bucket];
  if (into.size() == into.capacity()) {
    const size_t room = std::max<size_t>(2 * into.capacity(), 16);
    for (std::vector<Entry>& b : level) b.reserve(room);
  }
  into.push_back(entry);
}

void TimerScheduler::Insert(Wheel& w, const Entry& entry, std::int64_t base) {
  const std::int64_t near = std::max(NearBucketOf(entry.due), base);
  if (near - base < kNearCount) {
    PushToLevel(w.near, static_cast<size_t>(near & (kNearCount - 1)), entry);
    return;
  }
  // Past the near turn, hence in a far bucket not yet cascaded.
  const std::int64_t far = near / kNearCount;
  PushToLevel(w.far, static_cast<size_t>(far & (kFarCount - 1)), entry);
}

void TimerScheduler::Cancel(TimerId id) {
  if (!IsActive(id)) return;
  live_[id.index] = 0;
  --activeCount_;
  Release(id.index);
}

bool TimerScheduler::IsActive(TimerId id) const {
  return id.index != 0 && id.index < live_.size() && Live(id.index, id.generation);
}

void TimerScheduler::CancelAll() {
  for (std::uint32_t i = 1; i < live_.size(); ++i)
    if (live_[i] != 0) Cancel({i, live_[i]});
}

void TimerScheduler::Advance() {
  firing_ = true;
  AdvanceWheel(wheels_[static_cast<int>(TimeKind::Realtime)], clock_.unscaledTime());
  AdvanceWheel(wheels_[static_cast<int>(TimeKind::Scaled)], clock_.time());
  AdvanceFrameTimers(clock_.deltaTime() > 0.0f);
  firing_ = false;
  for (int k = 0; k < 2; ++k) {
    for (const Entry& e : queued_[k]) Insert(wheels_[k], e, wheels_[k].processedNear);
    queued_[k].clear();
  }
  frameTimers_.insert(frameTimers_.end(), queuedFrames_.begin(), queuedFrames_.end());
  queuedFrames_.clear();
}

void TimerScheduler::Cascade(Wheel& w, std::int64_t farBucket, double limit, std::int64_t base) {
  std::vector<Entry>& bucket = w.far[static_cast<size_t>(farBucket & (kFarCount - 1))];
  const double turnEnd = static_cast<double>(farBucket + 1) / kFarPerSecond;
  size_t kept = 0;
  for (size_t i = 0; i < bucket.size(); ++i) {
    const Entry& e = bucket[i];
    if (!Live(e.index, e.generation)) continue;
    if (e.due >= turnEnd && e.due > limit) {
      bucket[kept++] = e;  // a later far turn
      continue;
    }
    Insert(w, e, base);  // due before the turn ends, so it lands in the near level
  }
  bucket.resize(kept);
}

void TimerScheduler::AdvanceWheel(Wheel& w, double now) {
  const double limit = now + Clock::kTimeEpsilon;
  const std::int64_t target = NearBucketOf(limit);
  if (target < w.processedNear) return;
  // Bring the far buckets that this frame reaches into the near level first.
  const std::int64_t farTarget = target / kNearCount;
  const std::int64_t farFirst = std::max(w.processedFar + 1, farTarget - (kFarCount - 1));
  // Entries placed during this pass are placed relative to `target`, the near bucket that
  // this pass ends on, so none lands in a far bucket that has already been cascaded.
  for (std::int64_t f = farFirst; f <= farTarget; ++f) Cascade(w, f, limit, target);
  w.processedFar = std::max(w.processedFar, farTarget);

  // A jump of a whole near turn or more visits every near bucket once.
  const std::int64_t first = std::max(w.processedNear, target - (kNearCount - 1));
  for (std::int64_t b = first; b <= target; ++b) {
    std::vector<Entry>& bucket = w.near[static_cast<size_t>(b & (kNearCount - 1))];
    // Compacts in place, keeping insertion order: entries not yet due stay.
    const size_t count = bucket.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
      Entry e = bucket[i];
      if (!Live(e.index, e.generation)) continue;
      if (e.due > limit) {
        bucket[kept++] = e;
        continue;
      }
      const bool last = e.remaining == 0;
      if (!last) {
        if (e.remaining > 0) --e.remaining;
        e.due += e.period;
        // Never more than one firing per frame, even when the period is shorter than the frame.
        if (e.due <= limit) e.due = limit + std::max<double>(e.period, Clock::kTimeEpsilon);
        Insert(w, e, target);  // a later bucket, or appended here past `count`
      }
      Invoke(e.index, last, e.generation);
    }
    // Re-armed entries appended to this bucket move down behind the kept ones.
    const auto tail = bucket.begin() + static_cast<std::ptrdiff_t>(count);
    std::move(tail, bucket.end(), bucket.begin() + static_cast<std::ptrdiff_t>(kept));
    bucket.resize(kept + static_cast<size_t>(bucket.end() - tail));
  }
  w.processedNear = target;
}

void TimerScheduler::Invoke(std::uint32_t index, bool last, std::uint32_t generation) {
  firingIndex_ = index;
  CallbackAt(index)();
  firingIndex_ = 0;
  if (last && Live(index, generation)) {
    live_[index] = 0;
    --activeCount_;
    releaseFiring_ = true;
  }
  if (releaseFiring_) {
    releaseFiring_ = false;
    Release(index);
  }
}

void TimerScheduler::AdvanceFrameTimers(bool scaledMoved) {
  for (size_t i = 0; i < frameTimers_.size();) {
    FrameEntry& e = frameTimers_[i];
    if (!Live(e.index, e.generation)) {
      e = frameTimers_.back();
      frameTimers_.pop_back();
      continue;
    }
    ++i;
    if (e.kind == TimeKind::Scaled && !scaledMoved) continue;
    if (--e.countdown > 0) continue;
    e.countdown = e.interval;
    Invoke(e.index, false, e.generation);  // new frame timers are queued: `e` stays valid
  }
}

void TimerGroup::Bind(TimerScheduler& scheduler) {
  if (scheduler_ != &scheduler) Dispose();
  scheduler_ = &scheduler;
}

TimerId TimerGroup::Track(TimerId id) {
  if (id.IsNull()) return id;
  // Forget finished timers before growing, so the list stays as long as the live set.
  if (ids_.size() == ids_.capacity()) std::erase_if(ids_, [this](TimerId t) { return !scheduler_->IsActive(t); });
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
  return static_cast<size_t>(
      std::count_if(ids_.begin(), ids_.end(), [this](TimerId t) { return scheduler_->IsActive(t); }));
}

}  // namespace gorvo::engine
