#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace gorvo::engine {

void TriggerTracker::Step(std::span<const std::uint64_t> overlapping, std::span<const ColliderProxy> proxies) {
  if (dispatching_) {
    Log::Error("PhysicsWorld: a trigger callback started another physics step; ignored");
    return;
  }
  if (pairsOfProxy_.size() < proxies.size()) pairsOfProxy_.resize(proxies.size());

  // Merge the last step's pairs with the overlapping ones, both sorted by key.
  next_.clear();
  size_t i = 0;
  for (std::uint64_t key : overlapping) {
    for (; i < pairs_.size() && pairs_[i].key <= key; ++i) {
      Pair p = pairs_[i];
      if (p.dead) continue;
      p.phase = p.key == key ? Phase::Stay : Phase::Exit;
      next_.push_back(p);
    }
    if (!next_.empty() && next_.back().key == key && next_.back().phase == Phase::Stay) continue;
    const std::uint32_t low = PairLow(key);
    const std::uint32_t high = PairHigh(key);
    Collider2D* a = proxies[low].collider;
    Collider2D* b = proxies[high].collider;
    next_.push_back({key, a, b, a->gameObject(), b->gameObject(), Phase::Enter, 0, false});
    ++pairsOfProxy_[low];
    ++pairsOfProxy_[high];
  }
  for (; i < pairs_.size(); ++i) {
    if (pairs_[i].dead) continue;
    next_.push_back(pairs_[i]);
    next_.back().phase = Phase::Exit;
  }
  pairs_.swap(next_);
  highIndexValid_ = false;

  // Indices stay valid through the callbacks: nothing adds pairs until the next Step.
  dispatching_ = true;
  constexpr size_t kAhead = 4;  // the objects are all over memory; ask for them a few pairs early
  for (size_t k = 0; k < pairs_.size(); ++k) {
    if (k + kAhead < pairs_.size()) {
      __builtin_prefetch(pairs_[k + kAhead].lowObject);
      __builtin_prefetch(pairs_[k + kAhead].highObject);
    }
    if (pairs_[k].dead) continue;
    switch (pairs_[k].phase) {
      case Phase::Enter:
        Deliver(k, Phase::Enter);
        break;
      case Phase::Stay:
        Deliver(k, Phase::Stay);
        break;
      case Phase::Exit: {
        Collider2D& low = *pairs_[k].low;
        Collider2D& high = *pairs_[k].high;
        const std::uint8_t sides = pairs_[k].enteredSides;
        Kill(k);
        DeliverExit(low, high, sides, true);
        break;
      }
    }
  }
  dispatching_ = false;
}

void TriggerTracker::IndexByHighSlot() {
  const size_t slots = pairsOfProxy_.size();
  highIndexValid_ = true;
  highStart_.assign(slots + 1, 0);
  for (const Pair& p : pairs_) ++highStart_[PairHigh(p.key) + 1];
  for (size_t s = 0; s < slots; ++s) highStart_[s + 1] += highStart_[s];
  byHigh_.resize(pairs_.size());
  // highStart_ doubles as the fill cursor, one slot behind; shifted back into place after.
  for (size_t k = 0; k < pairs_.size(); ++k) byHigh_[highStart_[PairHigh(pairs_[k].key)]++] = static_cast<std::uint32_t>(k);
  for (size_t s = slots; s > 0; --s) highStart_[s] = highStart_[s - 1];
  highStart_[0] = 0;
}

template <typename Visit>
void TriggerTracker::ForEachPairOf(std::uint32_t proxy, Visit visit) {
  if (proxy >= pairsOfProxy_.size() || pairsOfProxy_[proxy] == 0) return;
  if (!highIndexValid_) IndexByHighSlot();
  // Key order: the pairs where it is the high slot have the lower keys.
  if (proxy + 1 < highStart_.size())
    for (std::uint32_t k = highStart_[proxy]; k < highStart_[proxy + 1]; ++k) visit(byHigh_[k]);
  const std::uint64_t first = std::uint64_t{proxy} << 32;
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), first, [](const Pair& p, std::uint64_t key) { return p.key < key; });
  for (size_t k = static_cast<size_t>(it - pairs_.begin()); k < pairs_.size() && PairLow(pairs_[k].key) == proxy; ++k)
    visit(k);
}

void TriggerTracker::EndPairsOf(std::uint32_t proxy) {
  ++leaves_;
  ForEachPairOf(proxy, [&](size_t k) {
    if (pairs_[k].dead) return;
    const std::uint8_t sides = pairs_[k].enteredSides;
    Collider2D& low = *pairs_[k].low;
    Collider2D& high = *pairs_[k].high;
    Kill(k);
    if (sides != 0) DeliverExit(low, high, sides, false);
  });
}

void TriggerTracker::DropPairsOf(std::uint32_t proxy) {
  ++leaves_;
  ForEachPairOf(proxy, [&](size_t k) {
    if (!pairs_[k].dead) Kill(k);
  });
}

void TriggerTracker::Clear() {
  pairs_.clear();
  highIndexValid_ = false;
  std::fill(pairsOfProxy_.begin(), pairsOfProxy_.end(), 0);
}

size_t TriggerTracker::pairCount() const {
  size_t n = 0;
  for (const Pair& p : pairs_) n += p.dead ? 0 : 1;
  return n;
}

void TriggerTracker::Kill(size_t index) {
  Pair& p = pairs_[index];
  p.dead = true;
  p.enteredSides = 0;
  --pairsOfProxy_[PairLow(p.key)];
  --pairsOfProxy_[PairHigh(p.key)];
}

void TriggerTracker::Deliver(size_t index, Phase phase) {
  for (int side = 0; side < 2; ++side) {
    // Both colliders, and so their objects, exist for as long as the pair is not dead.
    Collider2D* self = side == 0 ? pairs_[index].low : pairs_[index].high;
    Collider2D* other = side == 0 ? pairs_[index].high : pairs_[index].low;
    // Marked before the calls, so an exit sent from inside one of them reaches this side too.
    if (phase == Phase::Enter) pairs_[index].enteredSides |= static_cast<std::uint8_t>(1 << side);
    GameObject* object = side == 0 ? pairs_[index].lowObject : pairs_[index].highObject;
    const size_t count = object->components().size();  // ones added by a callback wait a step
    for (size_t c = 0; c < count; ++c) {
      if (pairs_[index].dead) return;
      if (c >= object->components().size()) break;
      Component* target = object->components()[c].get();
      if (target == self || !target->isActiveAndEnabled()) continue;
      if (phase == Phase::Enter)
        target->OnTriggerEnter2D(*other);
      else
        target->OnTriggerStay2D(*other);
    }
  }
}

void TriggerTracker::DeliverExit(Collider2D& low, Collider2D& high, std::uint8_t sides, bool bothInWorld) {
  // The pair is dead, so it no longer vouches for the colliders. Once one of them is out of the
  // world (or anything left during a call), it may be deleted by the next call without leaving
  // again: from then on every call checks the handles first.
  const Ref<Collider2D> refs[2] = {&low, &high};
  Collider2D* colliders[2] = {&low, &high};
  bool checkHandles = !bothInWorld;
  const std::uint64_t leavesAtStart = leaves_;
  for (int side = 0; side < 2; ++side) {
    if ((sides & (1 << side)) == 0) continue;
    const size_t count = colliders[side]->gameObject()->components().size();
    for (size_t c = 0; c < count; ++c) {
      checkHandles = checkHandles || leaves_ != leavesAtStart;
      if (checkHandles) {
        colliders[0] = refs[0].Get();
        colliders[1] = refs[1].Get();
        if (!colliders[0] || !colliders[1]) return;
      }
      const auto& components = colliders[side]->gameObject()->components();
      if (c >= components.size()) break;
      Component* target = components[c].get();
      if (target != colliders[side] && target->isActiveAndEnabled()) target->OnTriggerExit2D(*colliders[1 - side]);
    }
  }
}

}  // namespace gorvo::engine
