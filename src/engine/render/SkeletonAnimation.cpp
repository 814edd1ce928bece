/*
 * Keeps time for clips on numbered tracks and raises their start, event and completion notices.
 * Update sends scaled time to AdvanceTrack, which cuts it into spans at pass ends and delay ends,
 * calls RaiseEvents for the keys passed and starts queued entries through Begin. Handlers may
 * change a track while it is advancing: SetAnimation and ClearTrack move its generation on, and
 * the advance gives up that track when it sees a new value. Tracks and queues refer to clips by
 * index, which stays valid when a clip is replaced.
 */
#include "engine/render/SkeletonAnimation.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gorvo::engine {

namespace {
// Bounds the work of one frame when clips are very short or the frame very long.
constexpr int kMaxStepsPerFrame = 256;
// A looping pass of zero length would use up no time, so the step loop would spin without
// progress.
constexpr float kMinDuration = 1e-3f;
}  // namespace

void SkeletonAnimation::AddClip(SkeletonClip clip) {
  clip.duration = std::max(clip.duration, kMinDuration);
  // RaiseEvents stops at the first key past its range, so it needs them in time order. std::sort
  // promises no order among keys with equal times.
  std::sort(clip.events.begin(), clip.events.end(),
            [](const SkeletonEventKey& a, const SkeletonEventKey& b) { return a.time < b.time; });
  const int existing = FindClip(clip.name);
  if (existing >= 0)
    clips_[static_cast<size_t>(existing)] = std::move(clip);
  else
    clips_.push_back(std::move(clip));
}

void SkeletonAnimation::AddSkin(std::string name) {
  if (std::find(skins_.begin(), skins_.end(), name) == skins_.end()) skins_.push_back(std::move(name));
}

int SkeletonAnimation::FindClip(std::string_view name) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Fills any gap with idle tracks: asking for track 3 in an empty list makes 0 to 3. Callers rule
// out negative numbers first.
SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
  while (static_cast<int>(tracks_.size()) <= track) tracks_.emplace_back();
  return tracks_[static_cast<size_t>(track)];
}

bool SkeletonAnimation::SetSkin(std::string_view skin) {
  if (std::find(skins_.begin(), skins_.end(), skin) == skins_.end()) {
    Log::Warning("SkeletonAnimation: '{}' has no skin '{}'", gameObject()->name(), skin);
    return false;
  }
  skin_ = skin;
  return true;
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view clip, bool loop) {
  const int index = FindClip(clip);
  if (index < 0 || track < 0) {
    Log::Warning("SkeletonAnimation: '{}' cannot play '{}' on track {}", gameObject()->name(), clip, track);
    return false;
  }
  Track& t = TrackAt(track);
  t.queue.clear();
  // Moved on before Begin, so an advance of this track further up the call stack stops instead of
  // spending its remaining time on the new clip.
  ++t.generation;
  Begin(track, {index, loop, 0.0f});
  return true;
}

bool SkeletonAnimation::AddAnimation(int track, std::string_view clip, bool loop, float delay) {
  const int index = FindClip(clip);
  if (index < 0 || track < 0) {
    Log::Warning("SkeletonAnimation: '{}' cannot queue '{}' on track {}", gameObject()->name(), clip, track);
    return false;
  }
  Track& t = TrackAt(track);
  // A negative delay becomes 0, because a negative waitLeft means that no delay is running.
  const Entry entry{index, loop, std::max(delay, 0.0f)};
  t.queue.push_back(entry);
  // Nothing left to wait for: the delay counts from now.
  if (t.queue.size() == 1 && (t.clip < 0 || t.completed) && t.waitLeft < 0.0f) t.waitLeft = entry.delay;
  return true;
}

void SkeletonAnimation::ClearTrack(int track) {
  if (track < 0 || track >= trackCount()) return;
  Track& t = tracks_[static_cast<size_t>(track)];
  // Carried over the reset: a fresh Track would otherwise bring back an old value, and a running
  // advance could miss the change.
  const unsigned generation = t.generation + 1;
  t = Track{};
  t.generation = generation;
}

void SkeletonAnimation::ClearTracks() {
  for (int i = 0; i < trackCount(); ++i) ClearTrack(i);
}

std::string_view SkeletonAnimation::CurrentClip(int track) const {
  if (track < 0 || track >= trackCount()) return {};
  const Track& t = tracks_[static_cast<size_t>(track)];
  return t.clip >= 0 ? std::string_view(clips_[static_cast<size_t>(t.clip)].name) : std::string_view();
}

float SkeletonAnimation::TrackTime(int track) const {
  return track >= 0 && track < trackCount() ? tracks_[static_cast<size_t>(track)].time : 0.0f;
}

bool SkeletonAnimation::IsLooping(int track) const {
  return track >= 0 && track < trackCount() && tracks_[static_cast<size_t>(track)].loop;
}

// Leaves the generation alone, so a caller that finds it changed afterwards knows that an OnStart
// handler took over the track.
void SkeletonAnimation::Begin(int trackIndex, Entry entry) {
  Track& t = tracks_[static_cast<size_t>(trackIndex)];
  t.clip = entry.clip;
  t.loop = entry.loop;
  t.time = 0.0f;
  t.local = 0.0f;
  t.completed = false;
  t.waitLeft = -1.0f;
  // Raised last, once the track's state is complete, since the handler may change the track.
  OnStart.Raise(trackIndex, clips_[static_cast<size_t>(entry.clip)].name);
}

void SkeletonAnimation::Update() {
  const float dt = scene().clock().deltaTime() * timeScale;
  if (dt <= 0.0f) return;
  // The count is read again each time, so tracks that handlers add are advanced in the same frame.
  for (int i = 0; i < trackCount(); ++i) AdvanceTrack(i, dt);
}

// Returns false as soon as a handler has changed the track, and the caller must then stop using
// it. A key at 0.5 fires in a step from 0.3 to 0.5 and is passed over in the next, which starts at
// 0.5.
bool SkeletonAnimation::RaiseEvents(int trackIndex, float from, float to) {
  const unsigned generation = tracks_[static_cast<size_t>(trackIndex)].generation;
  const SkeletonClip& clip = clips_[static_cast<size_t>(tracks_[static_cast<size_t>(trackIndex)].clip)];
  for (const SkeletonEventKey& e : clip.events) {
    // (from, to], plus `from` itself at the start of a pass, so keys at 0 fire every pass.
    if (e.time < from || (e.time == from && from > 0.0f)) continue;
    if (e.time > to) break;
    OnEvent.Raise(trackIndex, e.name);
    if (tracks_[static_cast<size_t>(trackIndex)].generation != generation) return false;
  }
  return true;
}

// A looping clip of 0.4 s given 1 s plays spans of 0.4, 0.4 and 0.2 and raises OnComplete twice.
// Time still left after the step limit is dropped.
void SkeletonAnimation::AdvanceTrack(int trackIndex, float dt) {
  const auto at = static_cast<size_t>(trackIndex);
  const unsigned generation = tracks_[at].generation;
  float remaining = dt;
  for (int step = 0; step < kMaxStepsPerFrame && remaining > 0.0f; ++step) {
    Track& t = tracks_[at];
    if (t.clip < 0) {
      if (t.queue.empty()) return;
      if (t.waitLeft < 0.0f) t.waitLeft = t.queue.front().delay;
      // An idle track pays the delay out of the frame first: with 0.5 s and a delay of 0.2, the
      // clip starts and plays 0.3 s in this frame.
      const float wait = std::min(remaining, t.waitLeft);
      t.waitLeft -= wait;
      remaining -= wait;
      if (t.waitLeft > 0.0f) return;
      const Entry next = t.queue.front();
      // Taken off before Begin, so a handler that queues more does not find the entry still
      // waiting.
      t.queue.erase(t.queue.begin());
      Begin(trackIndex, next);
      if (tracks_[at].generation != generation) return;
      continue;
    }

    // The current entry plays for `span`: up to the end of its pass or of a running delay.
    const bool waiting = t.waitLeft >= 0.0f;
    float span = waiting ? std::min(remaining, t.waitLeft) : remaining;
    bool passEnded = false;
    if (!t.completed) {
      const SkeletonClip& clip = clips_[static_cast<size_t>(t.clip)];
      const float toEnd = clip.duration - t.local;
      // Landing exactly on the end counts as ending the pass, so completion is raised in this
      // frame and not the next.
      if (span < toEnd) {
        const float from = t.local;
        t.local += span;
        t.time += span;
        if (!RaiseEvents(trackIndex, from, t.local)) return;
      } else {
        span = toEnd;
        const float from = t.local;
        t.time += span;
        // Set before anything is raised, so an AddAnimation call from a handler finds a once clip
        // completed and starts its delay at once.
        t.local = t.loop ? 0.0f : clip.duration;
        t.completed = !t.loop;
        passEnded = true;
        if (!RaiseEvents(trackIndex, from, clip.duration)) return;
        OnComplete.Raise(trackIndex, clip.name);
        if (tracks_[at].generation != generation) return;
      }
    } else {
      // A completed clip stays on the track and its time counts on, while local stays at the end.
      t.time += span;
    }

    // Looked up again because a handler may have grown the list of tracks.
    Track& now = tracks_[at];
    remaining -= span;
    // The delay of a queued entry starts at the end of a pass, and a looping clip keeps playing
    // while it runs down.
    if (waiting)
      now.waitLeft -= span;
    else if (passEnded && !now.queue.empty())
      now.waitLeft = now.queue.front().delay;
    // Comparing with exactly 0 works because span is at most waitLeft, and when they are equal the
    // subtraction leaves no rounding error. A delay of 0 starts the next entry within this same
    // step.
    if (now.waitLeft == 0.0f && !now.queue.empty()) {
      const Entry next = now.queue.front();
      now.queue.erase(now.queue.begin());
      Begin(trackIndex, next);
      if (tracks_[at].generation != generation) return;
    }
  }
}

}  // namespace gorvo::engine
