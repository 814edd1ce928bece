#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/scene/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace gorvo::engine {

class GameObject;
class Transform;

// Runs the tweens of one scene. A transform tween drives its GameObject's transform and reads
// its start from it when it starts (after its delay); a value tween drives any field through a
// setter and lives as long as its owner. A tween whose target or owner is gone is dropped at
// its next step without callbacks. Default easing is OutQuad, one loop, scaled time.
//
// Callbacks may create and kill tweens (their own included); tweens made during Advance take
// their first step next frame. Slots are recycled, so once warmed up neither creating nor
// advancing allocates (callbacks with small trivially-copyable captures stay inside
// std::function; a path or curve no larger than an earlier one reuses its buffers).
class TweenManager {
 public:
  using FloatSetter = std::function<void(float)>;
  using VectorSetter = std::function<void(Vec3)>;
  using ColorSetter = std::function<void(Color)>;

  // Targets and owners are objects of `objects` (the scene's table).
  explicit TweenManager(const ObjectTable& objects);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // `duration` is in seconds (a speed after SetSpeedBased). Transform tweens start from where
  // the target is when they take their first step.
  Tween Move(GameObject& target, Vec3 to, float duration);
  Tween LocalMove(GameObject& target, Vec3 to, float duration);
  // `jumps` hops of height `power` along +y on the way to `to`.
  Tween Jump(GameObject& target, Vec3 to, float power, int jumps, float duration);
  Tween LocalJump(GameObject& target, Vec3 to, float power, int jumps, float duration);
  // Z degrees, taken literally: 0 -> 720 turns twice.
  Tween Rotate(GameObject& target, float toDegrees, float duration);
  Tween LocalRotate(GameObject& target, float toDegrees, float duration);
  Tween Scale(GameObject& target, Vec3 to, float duration);  // local scale
  // From the target's world position along `waypoints` (see PathType) at an even speed. With
  // `orient` the target's x axis faces the direction of travel.
  Tween Path(GameObject& target, std::span<const Vec3> waypoints, float duration, PathType type = PathType::CatmullRom,
             bool orient = false, int samplesPerSegment = 10);

  // The start value is given, or read by `from` when the tween starts.
  Tween Value(const Object& owner, float from, float to, float duration, FloatSetter set);
  Tween Value(const Object& owner, std::function<float()> from, float to, float duration, FloatSetter set);
  Tween Value(const Object& owner, Vec3 from, Vec3 to, float duration, VectorSetter set);
  Tween Value(const Object& owner, std::function<Vec3()> from, Vec3 to, float duration, VectorSetter set);
  Tween Value(const Object& owner, Color from, Color to, float duration, ColorSetter set);
  Tween Value(const Object& owner, std::function<Color()> from, Color to, float duration, ColorSetter set);
  // Moves only the alpha of a colour read by `from` when the tween starts.
  Tween Fade(const Object& owner, std::function<Color()> from, float toAlpha, float duration, ColorSetter set);

  // Completing jumps to the final value (as after the last loop; for endless loops, the end of
  // the current one) and runs the completion once. Killing a finished or killed tween does nothing.
  void Kill(TweenId id, bool complete = false);
  // Every tween of `target` (a transform tween's object, a value tween's owner); returns how many.
  int KillTarget(Handle target, bool complete = false);
  int KillTarget(const Object& target, bool complete = false) {
    return target.table() == &objects_ ? KillTarget(target.handle(), complete) : 0;
  }
  void KillAll(bool complete);
  void Pause(TweenId id);
  void Resume(TweenId id);
  // From creation until it completes or is killed, paused or not.
  bool IsActive(TweenId id) const;
  std::size_t activeCount() const { return activeCount_; }

  // One step of every running tween; the scene calls it once a frame.
  void Advance(float scaledDeltaTime, float unscaledDeltaTime);

 private:
  friend class Tween;

  // Transform kinds first: they are the ones whose target is a GameObject.
  enum class Kind : std::uint8_t {
    Move,
    LocalMove,
    Jump,
    LocalJump,
    Rotate,
    LocalRotate,
    Scale,
    Path,  // last transform kind
    Float,
    Vector,
    Color
  };
  enum class State : std::uint8_t { Free, Running, Paused };
  using Channels = std::array<float, 4>;  // x y z, r g b a, or a float in [0]

  // What a step reads; callbacks and buffers live apart in Extras. The step of a running
  // transform tween reads the first cache line only; the rest is read when a tween starts,
  // ends a loop or calls back.
  struct alignas(64) Record {
    Handle target;
    Channels from{};
    Channels to{};
    float duration = 0.0f;  // seconds; a speed until a speed-based tween starts
    float elapsed = 0.0f;   // within the current loop
    float rate = 0.0f;      // 1 / duration once started: a step multiplies instead of dividing
    float delay = 0.0f;     // left before the first step
    Kind kind = Kind::Move;
    State state = State::Free;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    TimeKind timeKind = TimeKind::Scaled;
    bool started = false;
    bool hasUpdate = false;
    bool curve = false;  // eased by Extras::curve instead of `ease`
    // -- end of the first line
    float jumpPower = 0.0f;
    std::uint64_t serial = 0;  // creation order
    std::uint32_t generation = 1;
    int loops = 1;  // < 0 without end
    int loopsDone = 0;
    int jumps = 0;
    int callbackDepth = 0;  // own callbacks running; the slot is recycled only at 0
    bool speedBased = false;
    bool relative = false;
    bool orient = false;
    bool fromGetter = false;
    bool alphaOnly = false;
    bool recyclePending = false;  // killed inside its own callback
    // The tweens of one target form a list, so killing them (every pooled despawn does) costs
    // the target's tweens, not every slot. 0 ends the list.
    std::uint32_t prevOfTarget = 0;
    std::uint32_t nextOfTarget = 0;
  };
  struct Extras {
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::variant<std::monostate, FloatSetter, VectorSetter, ColorSetter> set;
    std::variant<std::monostate, std::function<float()>, std::function<Vec3()>, std::function<Color()>> get;
    AnimationCurve curve;
    std::vector<Vec3> waypoints;  // as given; the path is built from them at the start
    TweenPath path;
    PathType pathType = PathType::CatmullRom;
    int samplesPerSegment = 0;
  };

  static constexpr std::uint32_t kChunkBits = 10;
  static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;

  Record& RecordAt(std::uint32_t index) const { return records_[index >> kChunkBits][index & (kChunkSize - 1)]; }
  Extras& ExtrasAt(std::uint32_t index) const { return extras_[index >> kChunkBits][index & (kChunkSize - 1)]; }
  Record* Live(TweenId id) const;
  Tween Create(Kind kind, const Object& target, float duration);
  Tween CreateTransform(Kind kind, GameObject& target, Vec3 to, float duration);
  template <typename T, typename From, typename Setter>
  Tween CreateValue(Kind kind, const Object& owner, From from, T to, float duration, Setter set);

  void Step(std::uint32_t index, Record& r, float dt);
  bool Start(std::uint32_t index, Record& r, Object& target);
  bool WrapLoops(Record& r);
  bool Apply(std::uint32_t index, Record& r, Object& target);
  bool ApplyPath(std::uint32_t index, const Record& r, Transform& t, float eased, float loopOffset);
  bool ApplyValue(std::uint32_t index, Kind kind, const Channels& v);
  float Eased(std::uint32_t index, const Record& r) const;
  static bool Backwards(const Record& r) {
    return r.loopType == LoopType::Yoyo && (r.loopsDone & 1) != 0;
  }  // yoyo's odd loops
  void Complete(std::uint32_t index);
  void Finish(std::uint32_t index);
  void Release(std::uint32_t index);
  void LinkToTarget(std::uint32_t index);
  void UnlinkFromTarget(std::uint32_t index);
  void Recycle(std::uint32_t index);
  template <typename Call>
  bool RunCallback(std::uint32_t index, Call&& call);
  template <typename Match>
  int KillMatching(Match match, bool complete);

  const ObjectTable& objects_;
  // Chunked so that a record keeps its address while its callbacks create tweens.
  std::vector<std::unique_ptr<Record[]>> records_;
  std::vector<std::unique_ptr<Extras[]>> extras_;
  SlotFreeList freeSlots_;
  std::uint32_t slotCount_ = 1;            // slot 0 is the null id
  std::vector<std::uint64_t> occupied_;    // a bit per slot, set from Create until Release
  // A bit per slot taken during the Advance under way (cleared when it ends): those tweens
  // wait for the next frame, and the step need not read their serials to know it.
  std::vector<std::uint64_t> bornDuringAdvance_;
  bool advancing_ = false;
  bool bornAny_ = false;  // some bit of bornDuringAdvance_ is set
  std::vector<std::uint32_t> targetHead_;  // by the target's handle index: first tween, or 0
  std::vector<std::uint32_t> killScratch_;
  std::uint64_t nextSerial_ = 0;
  std::size_t activeCount_ = 0;
};

}  // namespace gorvo::engine
