/*
 * Creates tweens, steps them in Advance and ends them by completion, kill or loss of their target.
 * A step runs Step, Start (until the tween has started), WrapLoops, Apply, the update callback and
 * then Finish. Records sit in fixed chunks, and a freed slot is reused under a new generation so
 * that old ids fail. Getters, setters and callbacks may create or kill tweens, so RunCallback,
 * Start and Apply return false once the tween is gone, and the caller must then leave its record
 * alone.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

namespace gorvo::engine {
namespace {

using Channels = std::array<float, 4>;

// Tweened values are carried as four floats; a number or an angle uses only the first and the rest
// stay 0.
Channels ToChannels(float f) { return {f, 0.0f, 0.0f, 0.0f}; }
Channels ToChannels(Vec3 v) { return {v.x, v.y, v.z, 0.0f}; }
Channels ToChannels(Color c) { return {c.r, c.g, c.b, c.a}; }
Vec3 ToVec3(const Channels& c) { return {c[0], c[1], c[2]}; }

// Frame times summed in float fall just short of a whole duration (60 x 1/60 < 1).
constexpr float kTimeEpsilon = static_cast<float>(Clock::kTimeEpsilon);

float Distance(const Channels& a, const Channels& b) {
  float sum = 0.0f;
  // Unused channels are 0 at both ends and add nothing, so one sum serves numbers, vectors and
  // colors.
  for (size_t i = 0; i < a.size(); ++i) sum += (b[i] - a[i]) * (b[i] - a[i]);
  return std::sqrt(sum);
}

float SanitizedDuration(float seconds) {
  // Also filters the speed of a speed-based tween, which arrives in the same argument. NaN,
  // infinity and negative values become 0.
  if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
  Log::Warning("Tween: invalid duration {}; using 0", seconds);
  return 0.0f;
}

// Height above the straight line of a jump `eased` of the way through `jumps` equal hops.
float JumpHeight(float power, int jumps, float eased) {
  const float hops = eased * static_cast<float>(jumps);
  // Fraction of the current hop. With 2 jumps, eased 0.25 gives s = 0.5 and the full height,
  // power; at eased 1, hops is 2, s is 0 and the object is back on the line.
  const float s = hops - std::floor(hops);
  return 4.0f * power * s * (1.0f - s);
}

}  // namespace

TweenManager::TweenManager(const ObjectTable& objects) : objects_(objects) {}
TweenManager::~TweenManager() = default;

// ---- creation

Tween TweenManager::Create(Kind kind, const Object& object, float duration) {
  Handle target = object.handle();
  if (object.table() != &objects_) {
    Log::Error("Tween: the target belongs to another scene; the tween ends at its first step");
    target = {};
  }
  std::uint32_t index;
  if (!freeSlots_.Take(index)) {
    index = slotCount_++;
    // Storage grows by whole chunks, so a Record& held across a callback stays valid when that
    // callback creates tweens. The bitmaps grow along with it, one bit per slot.
    if ((index >> kChunkBits) >= records_.size()) {
      records_.push_back(std::make_unique<Record[]>(kChunkSize));
      extras_.push_back(std::make_unique<Extras[]>(kChunkSize));
      occupied_.resize(records_.size() * kChunkSize / 64, 0);
      bornDuringAdvance_.resize(occupied_.size(), 0);
    }
  }
  // Slot 130, for example, is bit 2 of word 2.
  occupied_[index / 64] |= std::uint64_t{1} << (index % 64);
  if (advancing_) {
    // A slot freed and taken again during the pass can still lie ahead of it; this bit keeps the
    // new tween from being stepped in the same frame.
    bornDuringAdvance_[index / 64] |= std::uint64_t{1} << (index % 64);
    bornAny_ = true;
  }
  Record& r = RecordAt(index);
  const std::uint32_t generation = r.generation;
  // Clears what the previous tween left, except the generation: that must survive so that ids of
  // earlier tweens in this slot keep failing.
  r = Record{};
  r.generation = generation;
  r.kind = kind;
  r.target = target;
  r.state = State::Running;
  r.duration = SanitizedDuration(duration);
  // Serials rise with every creation; the kill sweeps use them to tell the tweens that existed
  // before the sweep from later ones.
  r.serial = nextSerial_++;
  ++activeCount_;
  LinkToTarget(index);
  return Tween(*this, {index, generation});
}

// Pushes the tween onto the head of a doubly linked list kept per object index, so KillTarget
// visits one object's tweens instead of every slot. Index 0 marks the end of a list.
void TweenManager::LinkToTarget(std::uint32_t index) {
  Record& r = RecordAt(index);
  const std::uint32_t key = r.target.index;
  if (key == 0) return;
  if (key >= targetHead_.size()) targetHead_.resize(key + 1, 0);  // grows only with new objects
  r.prevOfTarget = 0;
  r.nextOfTarget = targetHead_[key];
  if (r.nextOfTarget != 0) RecordAt(r.nextOfTarget).prevOfTarget = index;
  targetHead_[key] = index;
}

void TweenManager::UnlinkFromTarget(std::uint32_t index) {
  Record& r = RecordAt(index);
  const std::uint32_t key = r.target.index;
  if (key == 0 || key >= targetHead_.size()) return;
  // A tween without a predecessor is the head, so the table entry moves on to its successor.
  if (r.prevOfTarget != 0)
    RecordAt(r.prevOfTarget).nextOfTarget = r.nextOfTarget;
  else if (targetHead_[key] == index)
    targetHead_[key] = r.nextOfTarget;
  if (r.nextOfTarget != 0) RecordAt(r.nextOfTarget).prevOfTarget = r.prevOfTarget;
  r.prevOfTarget = r.nextOfTarget = 0;
}

Tween TweenManager::CreateTransform(Kind kind, GameObject& target, Vec3 to, float duration) {
  Tween t = Create(kind, target, duration);
  RecordAt(t.id_.index).to = ToChannels(to);
  return t;
}

Tween TweenManager::Move(GameObject& target, Vec3 to, float duration) {
  return CreateTransform(Kind::Move, target, to, duration);
}
Tween TweenManager::LocalMove(GameObject& target, Vec3 to, float duration) {
  return CreateTransform(Kind::LocalMove, target, to, duration);
}
// The angle rides in the first channel and is interpolated as a plain number: from 350 to 10 it
// turns back through 340 degrees.
Tween TweenManager::Rotate(GameObject& target, float toDegrees, float duration) {
  return CreateTransform(Kind::Rotate, target, {toDegrees, 0.0f, 0.0f}, duration);
}
Tween TweenManager::LocalRotate(GameObject& target, float toDegrees, float duration) {
  return CreateTransform(Kind::LocalRotate, target, {toDegrees, 0.0f, 0.0f}, duration);
}
Tween TweenManager::Scale(GameObject& target, Vec3 to, float duration) {
  return CreateTransform(Kind::Scale, target, to, duration);
}

Tween TweenManager::Jump(GameObject& target, Vec3 to, float power, int jumps, float duration) {
  Tween t = CreateTransform(Kind::Jump, target, to, duration);
  Record& r = RecordAt(t.id_.index);
  r.jumpPower = power;
  r.jumps = std::max(jumps, 0);
  return t;
}

Tween TweenManager::LocalJump(GameObject& target, Vec3 to, float power, int jumps, float duration) {
  Tween t = Jump(target, to, power, jumps, duration);
  RecordAt(t.id_.index).kind = Kind::LocalJump;
  return t;
}

Tween TweenManager::Path(GameObject& target, std::span<const Vec3> waypoints, float duration, PathType type,
                         bool orient, int samplesPerSegment) {
  Tween t = Create(Kind::Path, target, duration);
  RecordAt(t.id_.index).orient = orient;
  Extras& ex = ExtrasAt(t.id_.index);
  // Copied, since the tween outlives the caller's span. The path itself is built in Start, once
  // the start position is known.
  ex.waypoints.assign(waypoints.begin(), waypoints.end());
  ex.pathType = type;
  ex.samplesPerSegment = samplesPerSegment;
  return t;
}

// From is either the value type itself or a getter for it, which decides at compile time whether
// the start value is stored now or read in Start.
template <typename T, typename From, typename Setter>
Tween TweenManager::CreateValue(Kind kind, const Object& owner, From from, T to, float duration, Setter set) {
  constexpr bool fromGetter = !std::is_same_v<From, T>;
  bool missing = !set;
  if constexpr (fromGetter) missing = missing || !from;
  if (missing) {
    Log::Error("Tween: a value tween needs a setter{}", fromGetter ? " and a getter" : "");
    return {};
  }
  Tween t = Create(kind, owner, duration);
  Record& r = RecordAt(t.id_.index);
  Extras& ex = ExtrasAt(t.id_.index);
  r.to = ToChannels(to);
  if constexpr (fromGetter) {
    ex.get = std::move(from);
    r.fromGetter = true;
  } else {
    r.from = ToChannels(from);
  }
  ex.set = std::move(set);
  return t;
}

Tween TweenManager::Value(const Object& owner, float from, float to, float duration, FloatSetter set) {
  return CreateValue(Kind::Float, owner, from, to, duration, std::move(set));
}
Tween TweenManager::Value(const Object& owner, std::function<float()> from, float to, float duration, FloatSetter set) {
  return CreateValue(Kind::Float, owner, std::move(from), to, duration, std::move(set));
}
Tween TweenManager::Value(const Object& owner, Vec3 from, Vec3 to, float duration, VectorSetter set) {
  return CreateValue(Kind::Vector, owner, from, to, duration, std::move(set));
}
Tween TweenManager::Value(const Object& owner, std::function<Vec3()> from, Vec3 to, float duration, VectorSetter set) {
  return CreateValue(Kind::Vector, owner, std::move(from), to, duration, std::move(set));
}
Tween TweenManager::Value(const Object& owner, Color from, Color to, float duration, ColorSetter set) {
  return CreateValue(Kind::Color, owner, from, to, duration, std::move(set));
}
Tween TweenManager::Value(const Object& owner, std::function<Color()> from, Color to, float duration, ColorSetter set) {
  return CreateValue(Kind::Color, owner, std::move(from), to, duration, std::move(set));
}

Tween TweenManager::Fade(const Object& owner, std::function<Color()> from, float toAlpha, float duration,
                         ColorSetter set) {
  Tween t = Value(owner, std::move(from), Color{0.0f, 0.0f, 0.0f, toAlpha}, duration, std::move(set));
  // Value returns an empty Tween when the setter or getter is missing, so there may be no record
  // to mark.
  if (Record* r = Live(t.id_)) r->alphaOnly = true;
  return t;
}

// ---- control

TweenManager::Record* TweenManager::Live(TweenId id) const { return IsActive(id) ? &RecordAt(id.index) : nullptr; }

bool TweenManager::IsActive(TweenId id) const {
  if (id.index == 0 || id.index >= slotCount_) return false;
  const Record& r = RecordAt(id.index);
  // Both tests are needed: Release has already moved a free slot on to the generation its next
  // tween will get.
  return r.generation == id.generation && r.state != State::Free;
}

void TweenManager::Kill(TweenId id, bool complete) {
  if (!IsActive(id)) return;
  if (complete)
    Complete(id.index);
  else
    Release(id.index);
}

template <typename Match>
int TweenManager::KillMatching(Match match, bool complete) {
  // Tweens made by completions during the sweep survive it.
  const std::uint64_t bornBefore = nextSerial_;
  int killed = 0;
  // slotCount_ may grow while completions run; the serial test skips whatever they add.
  for (std::uint32_t i = 1; i < slotCount_; ++i) {
    const Record& r = RecordAt(i);
    if (r.state == State::Free || r.serial >= bornBefore || !match(r)) continue;
    ++killed;
    if (complete)
      Complete(i);
    else
      Release(i);
  }
  return killed;
}

int TweenManager::KillTarget(Handle target, bool complete) {
  if (target.index == 0 || target.index >= targetHead_.size()) return 0;
  // Collected first: completions may kill or create tweens of this target while we go, and
  // may kill another target's (a nested call uses the scratch beyond our range).
  const std::uint64_t bornBefore = nextSerial_;
  const size_t first = killScratch_.size();
  // The list is keyed by object index alone, so the full handle is compared as well.
  for (std::uint32_t i = targetHead_[target.index]; i != 0; i = RecordAt(i).nextOfTarget)
    if (RecordAt(i).target == target) killScratch_.push_back(i);
  const size_t last = killScratch_.size();
  int killed = 0;
  // Read by position: nested calls push onto the same vector and may move its storage, but they
  // cut it back to where they began.
  for (size_t k = first; k < last; ++k) {
    const std::uint32_t i = killScratch_[k];
    const Record& r = RecordAt(i);
    if (r.state == State::Free || r.serial >= bornBefore || !(r.target == target)) continue;
    ++killed;
    if (complete)
      Complete(i);
    else
      Release(i);
  }
  killScratch_.resize(first);
  return killed;
}

void TweenManager::KillAll(bool complete) {
  KillMatching([](const Record&) { return true; }, complete);
}

void TweenManager::Pause(TweenId id) {
  // Advance passes over a paused tween, so its delay stands still as well.
  if (Record* r = Live(id)) r->state = State::Paused;
}

void TweenManager::Resume(TweenId id) {
  if (Record* r = Live(id)) r->state = State::Running;
}

void TweenManager::Release(std::uint32_t index) {
  UnlinkFromTarget(index);
  Record& r = RecordAt(index);
  r.state = State::Free;
  occupied_[index / 64] &= ~(std::uint64_t{1} << (index % 64));
  // From here on this tween's ids fail, and a RunCallback further up the stack can see that the
  // tween is gone.
  ++r.generation;
  --activeCount_;
  if (r.callbackDepth > 0)
    r.recyclePending = true;  // its callback is running: recycle when it returns
  else
    Recycle(index);
}

// Drops the callbacks with all they captured and makes the slot available again. It must wait
// while one of them runs, or the function being executed would be destroyed.
void TweenManager::Recycle(std::uint32_t index) {
  Extras& ex = ExtrasAt(index);
  ex.onUpdate = nullptr;
  ex.onComplete = nullptr;
  ex.set = std::monostate{};
  ex.get = std::monostate{};
  ex.waypoints.clear();
  ex.path.Clear();
  RecordAt(index).recyclePending = false;
  // Given back last: destroying captured objects may run code that creates tweens, which must not
  // take a half-cleared slot.
  freeSlots_.Give(index);
}

// Runs user code for a tween and tells whether the tween survived it. The depth covers nesting,
// such as a setter that completes its own tween: only the outermost return recycles the slot, so r
// stays this tween's record until then.
template <typename Call>
bool TweenManager::RunCallback(std::uint32_t index, Call&& call) {
  Record& r = RecordAt(index);
  const std::uint32_t generation = r.generation;
  ++r.callbackDepth;
  call();
  --r.callbackDepth;
  if (r.generation == generation) return true;
  if (r.callbackDepth == 0 && r.recyclePending) Recycle(index);
  return false;
}

// ---- stepping

void TweenManager::Advance(float scaledDeltaTime, float unscaledDeltaTime) {
  if (activeCount_ == 0) return;
  // Ones made during the pass take their first step next frame.
  advancing_ = true;
  const std::uint32_t count = slotCount_;
  // In slot order, reading only the records of occupied slots: a frame costs the live tweens,
  // not the most there ever were. A slot that a callback frees meanwhile is told by its state,
  // one taken again by its bit in bornDuringAdvance_.
  const std::uint32_t words = (count + 63) / 64;
  for (std::uint32_t w = 0; w < words; ++w) {
    // Walks a copy of the word. bits &= bits - 1 drops the lowest set bit: binary 1100 gives slot
    // 2, becomes 1000 and gives slot 3.
    for (std::uint64_t bits = occupied_[w]; bits != 0; bits &= bits - 1) {
      const int bit = std::countr_zero(bits);
      if ((bornDuringAdvance_[w] >> bit) & 1) continue;
      const std::uint32_t index = w * 64 + static_cast<std::uint32_t>(bit);
      Record& r = RecordAt(index);
      if (r.state != State::Running) continue;
      const float dt = r.timeKind == TimeKind::Scaled ? scaledDeltaTime : unscaledDeltaTime;
      // A clock that stood still gives no step at all, so neither setters nor update callbacks run
      // for its tweens.
      if (dt > 0.0f) Step(index, r, dt);
    }
  }
  advancing_ = false;
  if (bornAny_) std::fill(bornDuringAdvance_.begin(), bornDuringAdvance_.end(), 0);
  bornAny_ = false;
}

// Step and the helpers it runs every frame are forced inline into Advance: as calls they cost
// about a quarter of a step (bench/TweenBench.cpp).
[[gnu::always_inline]] inline void TweenManager::Step(std::uint32_t index, Record& r, float dt) {
  Object* target = objects_.Resolve(r.target);
  // With its target gone the tween ends without its completion callback.
  if (!target) return Release(index);
  if (r.delay > 0.0f) {
    // With 0.25 s left and a step of 0.75 s, delay becomes -0.5 and the tween starts 0.5 s in, so
    // long frames do not make it late.
    r.delay -= dt;
    if (r.delay > 0.0f) return;
    dt = -r.delay;  // the part of the step past the delay
    r.delay = 0.0f;
  }
  if (!r.started && !Start(index, r, *target)) return;
  r.elapsed += dt;
  // Wrapped before applying, so the last step shows the exact end and not a point past it.
  const bool finished = WrapLoops(r);
  if (!Apply(index, r, *target)) return;
  if (r.hasUpdate && !RunCallback(index, [&] { ExtrasAt(index).onUpdate(); })) return;
  if (finished) Finish(index);
}

// Settles what depends on the moment the tween begins. The order matters: start value, relative
// offsets, fade colors and path, and last the speed, which needs the final distance. Setting
// started keeps the offsets from being added twice.
bool TweenManager::Start(std::uint32_t index, Record& r, Object& target) {
  Extras& ex = ExtrasAt(index);
  // Relies on the order of Kind: the transform kinds run up to Path and the value kinds follow.
  // Only the former may cast the target to GameObject.
  if (r.kind <= Kind::Path) {
    const Transform& t = static_cast<GameObject&>(target).transform();
    switch (r.kind) {
      case Kind::Move:
      case Kind::Jump:
      case Kind::Path:
        r.from = ToChannels(t.position());
        break;
      case Kind::LocalMove:
      case Kind::LocalJump:
        r.from = ToChannels(t.localPosition());
        break;
      case Kind::Rotate:
        r.from = ToChannels(t.rotationZ());
        break;
      case Kind::LocalRotate:
        r.from = ToChannels(t.localRotationZ());
        break;
      case Kind::Scale:
        r.from = ToChannels(t.localScale());
        break;
      default:
        break;
    }
  } else if (r.fromGetter) {
    const auto read = [&] {
      r.from = std::visit(
          [](const auto& get) {
            if constexpr (std::is_same_v<std::decay_t<decltype(get)>, std::monostate>)
              return Channels{};
            else
              return ToChannels(get());
          },
          ex.get);
    };
    if (!RunCallback(index, read)) return false;
  }
  if (r.relative) {
    if (r.kind == Kind::Path)
      for (Vec3& w : ex.waypoints) w += ToVec3(r.from);
    else
      for (size_t c = 0; c < r.to.size(); ++c) r.to[c] += r.from[c];
  }
  // Holds red, green and blue at their start values. Done after the relative offsets, which would
  // otherwise add the start color a second time.
  if (r.alphaOnly) std::copy_n(r.from.begin(), 3, r.to.begin());
  if (r.kind == Kind::Path) ex.path.Build(ToVec3(r.from), ex.waypoints, ex.pathType, ex.samplesPerSegment);
  if (r.speedBased) {
    const float speed = r.duration;
    const float distance = r.kind == Kind::Path ? ex.path.length() : Distance(r.from, r.to);
    if (speed <= 0.0f) Log::Warning("Tween: speed {} is not positive; finishing at once", speed);
    // duration held the speed until now: 10 units at 5 per second become 2 s.
    r.duration = speed > 0.0f ? distance / speed : 0.0f;
  }
  r.rate = r.duration > 0.0f ? 1.0f / r.duration : 0.0f;
  r.started = true;
  return true;
}

[[gnu::always_inline]] inline bool TweenManager::WrapLoops(Record& r) {
  const float elapsed = r.elapsed + kTimeEpsilon;
  if (elapsed < r.duration) return false;
  const bool endless = r.loops < 0;
  if (r.duration <= 0.0f) {
    // A zero-length endless tween ends one loop per step.
    r.elapsed = 0.0f;
    if (endless)
      ++r.loopsDone;
    else
      r.loopsDone = r.loops - 1;
    return !endless;
  }
  // Capped so that a huge step on a tiny loop cannot overflow the count.
  const float whole = std::min(std::floor(elapsed / r.duration), 1e6f);
  // Take 3 loops of 1 s with 1 done and 2.5 s elapsed: whole is 2, the count is reached, and the
  // state is pinned to the end of the third loop.
  if (!endless && r.loopsDone + whole >= r.loops) {
    r.loopsDone = r.loops - 1;
    r.elapsed = r.duration;
    return true;
  }
  r.loopsDone += static_cast<int>(whole);
  // On a 2 s loop, 5 s elapsed adds 2 loops and leaves 1 s. A loop counted early thanks to the
  // epsilon leaves a tiny negative rest, which max turns into 0.
  r.elapsed = std::max(r.elapsed - whole * r.duration, 0.0f);
  return false;
}

[[gnu::always_inline]] inline float TweenManager::Eased(std::uint32_t index, const Record& r) const {
  // The end is set to 1 outright, since elapsed * rate may round to just under it. This also
  // covers a zero duration, where rate is 0.
  float p = r.elapsed < r.duration ? r.elapsed * r.rate : 1.0f;
  // Mirrored before easing, so a backward loop retraces the forward one.
  if (Backwards(r)) p = 1.0f - p;
  if (!r.curve) return EvaluateEase(r.ease, p);
  const AnimationCurve& curve = ExtrasAt(index).curve;
  // A curve whose last key is at time 2 is read at time 1 halfway through. The reading starts at
  // time 0, wherever the first key lies.
  return curve.Evaluate(p * curve.endTime());
}

[[gnu::always_inline]] inline bool TweenManager::Apply(std::uint32_t index, Record& r, Object& target) {
  const float eased = Eased(index, r);
  // Incremental loops stack the spans of the loops already done under the current one.
  const float loopOffset = r.loopType == LoopType::Incremental ? static_cast<float>(r.loopsDone) : 0.0f;
  if (r.kind == Kind::Path) return ApplyPath(index, r, static_cast<GameObject&>(target).transform(), eased, loopOffset);
  // From 10 to 15 with 2 incremental loops done and eased at 0.5, f is 2.5 and the value 22.5.
  const float f = eased + loopOffset;
  const auto lerp = [&](size_t c) { return r.from[c] + (r.to[c] - r.from[c]) * f; };
  if (r.kind > Kind::Path) return ApplyValue(index, r.kind, {lerp(0), lerp(1), lerp(2), lerp(3)});
  // Built from scalars: going through a 4-wide temporary stalls on store forwarding.
  const Vec3 vec{lerp(0), lerp(1), lerp(2)};
  Transform& t = static_cast<GameObject&>(target).transform();
  switch (r.kind) {
    case Kind::Move:
      // A root's world position is its local one; the inline setter saves a call per frame.
      if (t.parent())
        t.SetPosition(vec);
      else
        t.SetLocalPosition(vec);
      break;
    case Kind::LocalMove:
      t.SetLocalPosition(vec);
      break;
    case Kind::Jump:
      t.SetPosition(vec + Vec3{0.0f, JumpHeight(r.jumpPower, r.jumps, eased), 0.0f});
      break;
    case Kind::LocalJump:
      t.SetLocalPosition(vec + Vec3{0.0f, JumpHeight(r.jumpPower, r.jumps, eased), 0.0f});
      break;
    case Kind::Rotate:
      t.SetRotationZ(vec.x);
      break;
    case Kind::LocalRotate:
      t.SetLocalRotationZ(vec.x);
      break;
    case Kind::Scale:
      t.SetLocalScale(vec);
      break;
    default:
      break;
  }
  return true;
}

bool TweenManager::ApplyPath(std::uint32_t index, const Record& r, Transform& t, float eased, float loopOffset) {
  const TweenPath& path = ExtrasAt(index).path;
  Vec2 direction;
  t.SetPosition(path.PointAt(eased * path.length(), r.orient ? &direction : nullptr) +
                (path.back() - path.front()) * loopOffset);
  // Without a direction the rotation stays as it was instead of snapping to the 0 that atan2 gives
  // for a zero vector.
  if (r.orient && direction != Vec2{}) {
    if (Backwards(r)) direction = -direction;
    t.SetRotationZ(std::atan2(direction.y, direction.x) * kRadToDeg);
  }
  return true;
}

// The setter stored in the extras must be the type that belongs to kind, or std::get throws; the
// Value overloads pair the two.
bool TweenManager::ApplyValue(std::uint32_t index, Kind kind, const Channels& v) {
  Extras& ex = ExtrasAt(index);
  switch (kind) {
    case Kind::Float:
      return RunCallback(index, [&] { std::get<FloatSetter>(ex.set)(v[0]); });
    case Kind::Vector:
      return RunCallback(index, [&] { std::get<VectorSetter>(ex.set)(ToVec3(v)); });
    case Kind::Color:
      return RunCallback(index, [&] { std::get<ColorSetter>(ex.set)(Color{v[0], v[1], v[2], v[3]}); });
    default:
      return true;
  }
}

// Jumps to the end of the last loop, or of the current one if the tween is endless. A tween that
// is delayed or not yet started goes through Start first, as its start and end values are not
// settled before that. The update callback is not run.
void TweenManager::Complete(std::uint32_t index) {
  Record& r = RecordAt(index);
  Object* target = objects_.Resolve(r.target);
  if (!target) return Release(index);
  r.delay = 0.0f;
  if (!r.started && !Start(index, r, *target)) return;
  if (r.loops >= 0) r.loopsDone = r.loops - 1;
  r.elapsed = r.duration;
  if (Apply(index, r, *target)) Finish(index);
}

void TweenManager::Finish(std::uint32_t index) {
  // Taken out first: the slot is free (and may be reused) while the completion runs.
  std::function<void()> done = std::move(ExtrasAt(index).onComplete);
  Release(index);
  // The id is already dead here, so a Kill of it from inside the completion does nothing.
  if (done) done();
}

}  // namespace gorvo::engine
