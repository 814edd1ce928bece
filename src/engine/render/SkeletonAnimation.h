#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace gorvo::engine {

struct SkeletonEventKey {
  float time = 0.0f;  // seconds into the clip
  std::string name;
};

struct SkeletonClip {
  std::string name;
  float duration = 1.0f;  // seconds
  std::vector<SkeletonEventKey> events;
};

// Stand-in for a skeletal animation player: it keeps time on numbered tracks and raises the
// clips' named events, while the front end draws a pose from each track's current clip.
//
// Per track: SetAnimation replaces what plays and drops the queue; AddAnimation queues a clip
// to start `delay` seconds after the entry before it completes a pass (on an empty track,
// `delay` seconds from now). A looping entry completes at the end of every pass; a once entry
// completes once, then holds its last pose until replaced. Time is scaled game time times
// `timeScale`. Handlers may change tracks: the change takes effect at once and the rest of that
// track's frame is dropped.
class SkeletonAnimation final : public Component {
 public:
  Event<int, std::string_view> OnEvent;     // track, event name
  Event<int, std::string_view> OnComplete;  // track, clip name
  Event<int, std::string_view> OnStart;     // track, clip name

  void AddClip(SkeletonClip clip);  // replaces a clip of the same name
  bool HasClip(std::string_view name) const { return FindClip(name) >= 0; }
  void AddSkin(std::string name);

  // False (and logged) for an unknown clip or skin; nothing changes then.
  bool SetAnimation(int track, std::string_view clip, bool loop);
  bool AddAnimation(int track, std::string_view clip, bool loop, float delay = 0.0f);
  bool SetSkin(std::string_view skin);
  const std::string& skin() const { return skin_; }

  void ClearTrack(int track);
  void ClearTracks();

  // Empty when the track plays nothing (or is waiting for a delayed first entry).
  std::string_view CurrentClip(int track) const;
  float TrackTime(int track) const;  // seconds into the current clip, all passes
  bool IsLooping(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  float timeScale = 1.0f;

 protected:
  void Update() override;

 private:
  struct Entry {
    int clip = -1;
    bool loop = false;
    float delay = 0.0f;
  };
  struct Track {
    int clip = -1;  // -1 = none
    bool loop = false;
    float time = 0.0f;       // all passes
    float local = 0.0f;      // within the current pass
    bool completed = false;  // a once entry that has ended
    float waitLeft = -1.0f;  // >= 0 while the next queued entry counts down its delay
    std::vector<Entry> queue;
    unsigned generation = 0;  // moves on when a handler or a call replaces the track's content
  };

  int FindClip(std::string_view name) const;
  Track& TrackAt(int track);
  void Begin(int trackIndex, Entry entry);
  void AdvanceTrack(int trackIndex, float dt);
  bool RaiseEvents(int trackIndex, float from, float to);

  // Deques: handlers may add clips or open new tracks while references into them are live.
  std::deque<SkeletonClip> clips_;
  std::vector<std::string> skins_;
  std::string skin_;
  std::deque<Track> tracks_;
};

}  // namespace gorvo::engine
