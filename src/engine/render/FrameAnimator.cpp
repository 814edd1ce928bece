/*
 * Turns elapsed time into frames that are entered one by one. Update passes its time step to
 * Advance, which compares the frames due by time_ with enteredFrames_ and calls ShowFrame for each
 * one still owed, so a long step skips no frame events. Both values run on across the passes of a
 * looping clip, and the remainder by the frame count picks the sprite. Handlers may call Play or
 * Stop while an event is raised, and playId_ tells Advance to end its loop.
 */
#include "engine/render/FrameAnimator.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace gorvo::engine {

void FrameAnimator::AddClip(FrameClip clip) {
  if (clip.frameRate <= 0.0f) {
    Log::Warning("FrameAnimator: clip '{}' has frame rate {}; using 12", clip.name, clip.frameRate);
    clip.frameRate = 12.0f;
  }
  const int existing = FindClip(clip.name);
  if (existing >= 0) {
    // Replaced in place, so clip_ still points at the same name. If that is the current clip it
    // starts over, because the time and frame counts belonged to the old frames.
    clips_[static_cast<size_t>(existing)] = std::move(clip);
    if (existing == clip_) Play(clips_[static_cast<size_t>(existing)].name);
  } else {
    clips_.push_back(std::move(clip));
  }
}

int FrameAnimator::FindClip(std::string_view name) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string_view FrameAnimator::currentClip() const {
  return clip_ >= 0 ? std::string_view(clips_[static_cast<size_t>(clip_)].name) : std::string_view();
}

void FrameAnimator::Awake() {
  if (!target_) target_ = GetComponent<SpriteRenderer>();
}

bool FrameAnimator::Play(std::string_view name) {
  const int index = FindClip(name);
  if (index < 0) {
    Log::Warning("FrameAnimator: '{}' has no clip '{}'", gameObject()->name(), name);
    return false;
  }
  clip_ = index;
  // Moves on before ShowFrame can raise events, so an Advance that is still running above this
  // call stops.
  ++playId_;
  time_ = 0.0;
  enteredFrames_ = 0;
  // An empty clip becomes current but does not play, which keeps ShowFrame from taking a remainder
  // by zero.
  playing_ = !clips_[static_cast<size_t>(index)].frames.empty();
  shownFrame_ = -1;
  if (playing_) ShowFrame(0);
  return true;
}

float FrameAnimator::normalizedTime() const {
  if (clip_ < 0) return 0.0f;
  const FrameClip& c = clips_[static_cast<size_t>(clip_)];
  if (c.frames.empty()) return 0.0f;
  // 1.25 s at 12 frames per second in a 6-frame clip is 15 / 6 = 2.5.
  return static_cast<float>(time_ * c.frameRate / static_cast<double>(c.frames.size()));
}

void FrameAnimator::SetNormalizedTime(float t) {
  if (clip_ < 0) return;
  const FrameClip& c = clips_[static_cast<size_t>(clip_)];
  if (c.frames.empty()) return;
  const auto count = static_cast<double>(c.frames.size());
  double passes = t > 0.0f ? t : 0.0;
  if (!c.loop && passes > 1.0) passes = 1.0;
  time_ = passes * count / c.frameRate;
  // In a looping 4-frame clip, t = 2.25 gives 9 frames entered and shows frame 9 % 4 = 1.
  enteredFrames_ = static_cast<std::int64_t>(std::floor(passes * count));
  // At t = 1 a once clip of 4 frames would count 4, so it is held at 3, its last frame.
  if (!c.loop && enteredFrames_ >= static_cast<std::int64_t>(c.frames.size()))
    enteredFrames_ = static_cast<std::int64_t>(c.frames.size()) - 1;
  const int frame = static_cast<int>(enteredFrames_ % static_cast<std::int64_t>(c.frames.size()));
  shownFrame_ = frame;
  if (SpriteRenderer* r = target_.Get()) r->SetSprite(c.frames[static_cast<size_t>(frame)]);
}

void FrameAnimator::Update() {
  if (!playing_) return;
  const Clock& clock = scene().clock();
  const double dt = static_cast<double>(useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime()) * speed;
  // A zero or negative speed holds the frame; clips do not run backwards.
  if (dt > 0.0) Advance(dt);
}

void FrameAnimator::Advance(double seconds) {
  const std::uint32_t play = playId_;
  time_ += seconds;
  while (playing_ && play == playId_) {
    const FrameClip& c = clips_[static_cast<size_t>(clip_)];
    const auto count = static_cast<std::int64_t>(c.frames.size());
    // Epsilon: 12 frames of 1/12 s summed in floating point fall just short of the boundary.
    const auto reached = static_cast<std::int64_t>(std::floor(time_ * c.frameRate + 1e-6));
    if (enteredFrames_ >= reached) return;
    // The last frame is held for its full time before completion: 4 frames at 8 per second
    // complete at 0.5 s, not at 0.375 s when the last one appears.
    if (!c.loop && enteredFrames_ + 1 >= count) {
      // Cleared before the raise, so a handler can start another clip and have it keep playing.
      playing_ = false;
      time_ = static_cast<double>(count) / c.frameRate;
      OnComplete.Raise(c.name);
      return;
    }
    ++enteredFrames_;
    ShowFrame(enteredFrames_);
  }
}

void FrameAnimator::ShowFrame(std::int64_t absoluteFrame) {
  const FrameClip& c = clips_[static_cast<size_t>(clip_)];
  const int frame = static_cast<int>(absoluteFrame % static_cast<std::int64_t>(c.frames.size()));
  shownFrame_ = frame;
  if (SpriteRenderer* r = target_.Get()) r->SetSprite(c.frames[static_cast<size_t>(frame)]);
  for (const FrameEvent& e : c.events)
    if (e.frame == frame) OnFrameEvent.Raise(e.name);
}

}  // namespace gorvo::engine
