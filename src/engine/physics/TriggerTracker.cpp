#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace gorvo::engine {

void TriggerTracker::Step(std::span<const std::uint64_t> overlapping, std::span<const ColliderProxy> proxies) {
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
    Pair p;
    p.key = key;
    p.low = proxies[low].collider;
    p.high = proxies[high].collider;
    p.lowObject = p.low->gameObject();
    p.highObject = p.high->gameObject();
    next_.push_back(p);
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
      case Phase::Exit:
        EndWithExit(k);
        break;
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
  for (size_t k = 0; k < pairs_.size(); ++k)
    byHigh_[highStart_[PairHigh(pairs_[k].key)]++] = static_cast<std::uint32_t>(k);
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
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), first,
                             [](const Pair& p, std::uint64_t key) { return p.key < key; });
  for (size_t k = static_cast<size_t>(it - pairs_.begin()); k < pairs_.size() && PairLow(pairs_[k].key) == proxy; ++k)
    visit(k);
}

void TriggerTracker::EndPairsOf(std::uint32_t proxy) {
  ForEachPairOf(proxy, [&](size_t k) {
    if (!pairs_[k].dead) EndWithExit(k);
  });
}

void TriggerTracker::DropPairsOf(std::uint32_t proxy) {
  ForEachPairOf(proxy, [&](size_t k) {
    if (!pairs_[k].dead) Kill(k);
  });
}

void TriggerTracker::Clear() {
  pairs_.clear();
  highIndexValid_ = false;
  std::fill(pairsOfProxy_.begin(), pairsOfProxy_.end(), 0);
}

void TriggerTracker::ColliderDestroyed(const Collider2D& collider) {
  for (size_t i = exitsOnTheirWay_.size(); i-- > 0;) {
    if (i >= exitsOnTheirWay_.size()) continue;  // finishing one may have finished others
    const std::uint32_t k = exitsOnTheirWay_[i];
    if (pairs_[k].low == &collider || pairs_[k].high == &collider) ContinueExit(k);
  }
}

size_t TriggerTracker::pairCount() const {
  size_t n = 0;
  for (const Pair& p : pairs_) n += p.dead ? 0 : 1;
  return n;
}

void TriggerTracker::Kill(size_t index) {
  Pair& p = pairs_[index];
  p.dead = true;
  --pairsOfProxy_[PairLow(p.key)];
  --pairsOfProxy_[PairHigh(p.key)];
}

void TriggerTracker::Deliver(size_t index, Phase phase) {
  for (int side = 0; side < 2; ++side) {
    // Both colliders, and so their objects, exist for as long as the pair is not dead; a call
    // on the first side may have ended it.
    if (pairs_[index].dead) return;
    Collider2D* self = side == 0 ? pairs_[index].low : pairs_[index].high;
    Collider2D* other = side == 0 ? pairs_[index].high : pairs_[index].low;
    GameObject* object = side == 0 ? pairs_[index].lowObject : pairs_[index].highObject;
    const size_t count = object->components().size();  // ones added by a callback wait a step
    for (size_t c = 0; c < count; ++c) {
      if (pairs_[index].dead) return;
      if (c >= object->components().size()) break;
      // Counted before the call, so that an exit sent from inside it reaches this one too.
      if (phase == Phase::Enter)
        pairs_[index].reached[side] = static_cast<std::uint16_t>(std::min<size_t>(c + 1, kAll - 1));
      Component* target = object->components()[c].get();
      if (target == self || !target->isActiveAndEnabled()) continue;
      if (phase == Phase::Enter)
        target->OnTriggerEnter2D(*other);
      else
        target->OnTriggerStay2D(*other);
    }
    if (phase == Phase::Enter && !pairs_[index].dead) pairs_[index].reached[side] = kAll;
  }
}

void TriggerTracker::EndWithExit(size_t index) {
  Kill(index);
  Pair& p = pairs_[index];
  if (p.reached[0] == 0 && p.reached[1] == 0) return;  // never entered: nobody to tell
  p.exiting = true;
  p.exitSide = 0;
  p.exitNext = 0;
  exitsOnTheirWay_.push_back(static_cast<std::uint32_t>(index));
  ContinueExit(index);
}

void TriggerTracker::ContinueExit(size_t index) {
  // Each call first moves the cursor past its target, so that a nested ContinueExit (from a
  // collider destroyed by the call) goes on from the next one; whoever ends the loop takes
  // the pair off the list. While `exiting`, both colliders exist.
  while (pairs_[index].exiting) {
    Pair& p = pairs_[index];
    if (p.exitSide == 2) {
      p.exiting = false;
      exitsOnTheirWay_.erase(std::find(exitsOnTheirWay_.begin(), exitsOnTheirWay_.end(), index));
      return;
    }
    Collider2D* self = p.exitSide == 0 ? p.low : p.high;
    Collider2D* other = p.exitSide == 0 ? p.high : p.low;
    const auto& components = self->gameObject()->components();
    if (p.exitNext >= std::min<size_t>(components.size(), p.reached[p.exitSide])) {
      ++p.exitSide;
      p.exitNext = 0;
      continue;
    }
    Component* target = components[p.exitNext++].get();
    if (target != self && target->isActiveAndEnabled()) target->OnTriggerExit2D(*other);
  }
}

}  // namespace gorvo::engine
