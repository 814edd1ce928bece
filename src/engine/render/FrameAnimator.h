#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {

class SpriteRenderer;

// A named event on one frame of a clip; raised each time playback enters that frame.
struct FrameEvent {
  int frame = 0;
  std::string name;
};

// A sequence of sprite names shown at `frameRate` frames per second.
struct FrameClip {
  std::string name;
  std::vector<std::string> frames;
  float frameRate = 12.0f;
  bool loop = true;
  std::vector<FrameEvent> events;
};

// Plays frame clips on a SpriteRenderer (the one on its object unless SetTarget names another).
// Play shows the first frame at once. A clip that does not loop holds its last frame, stops,
// and raises OnComplete once; a looping clip never completes. Time is scaled game time times
// `speed`, or unscaled time when `useUnscaledTime` is set.
class FrameAnimator final : public Component {
 public:
  Event<std::string_view> OnComplete;    // clip name
  Event<std::string_view> OnFrameEvent;  // event name

  void AddClip(FrameClip clip);  // replaces a clip of the same name
  bool HasClip(std::string_view name) const { return FindClip(name) >= 0; }

  // Restarts `name` from its first frame; logs and changes nothing for an unknown name.
  bool Play(std::string_view name);
  // Freezes on the current frame.
  void Stop() {
    playing_ = false;
    ++playId_;
  }

  bool isPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const { return playing_ && currentClip() == name; }
  std::string_view currentClip() const;
  int currentFrame() const { return shownFrame_; }  // index into the clip's frames, -1 before Play

  // Elapsed clip lengths: 0.5 halfway through the first pass, 2.25 a quarter into the third.
  float normalizedTime() const;
  // Jumps without raising frame events; a once clip is clamped to its end.
  void SetNormalizedTime(float t);

  float speed = 1.0f;
  bool useUnscaledTime = false;

  void SetTarget(SpriteRenderer* target) { target_ = target; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  int FindClip(std::string_view name) const;
  void ShowFrame(std::int64_t absoluteFrame);
  void Advance(double seconds);

  std::deque<FrameClip> clips_;  // a deque: handlers may add clips while a name is being raised
  Ref<SpriteRenderer> target_;
  int clip_ = -1;
  double time_ = 0.0;               // seconds into the clip (all passes)
  std::int64_t enteredFrames_ = 0;  // frames entered since Play, counting every pass
  int shownFrame_ = -1;
  std::uint32_t playId_ = 0;  // moves on at every Play and Stop, so a handler's change ends the pass
  bool playing_ = false;
};

}  // namespace gorvo::engine
