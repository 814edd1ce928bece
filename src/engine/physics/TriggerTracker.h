#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/ColliderProxy.h"

namespace gorvo::engine {

// The trigger pairs of a world and their events. Step compares this step's overlapping pairs
// with the last step's and sends OnTriggerEnter2D (new pairs), OnTriggerStay2D (continuing)
// and OnTriggerExit2D (ended) to the components of both objects that are active and enabled
// at the moment of each call (the pair's own colliders excepted: their hooks are empty), the
// lower slot's object first, each in component order. Pairs go in key order. Both orders
// depend only on the sequence of joins, leaves and syncs.
//
// Callbacks may disable, destroy, move or re-enable anything. A collider that leaves the world
// calls EndPairsOf, which ends its pairs at once: each side that has heard the enter hears the
// exit there, a pair not yet entered is dropped, and neither hears from the step again.
class GameObject;

class TriggerTracker {
 public:
  // `overlapping` holds the PairKeys overlapping now, sorted and unique.
  void Step(std::span<const std::uint64_t> overlapping, std::span<const ColliderProxy> proxies);
  void EndPairsOf(std::uint32_t proxy);
  // Ends the slot's pairs without any callback (for a collider destroyed without OnDisable).
  void DropPairsOf(std::uint32_t proxy);
  // Ends every pair without any callback.
  void Clear();

  bool dispatching() const { return dispatching_; }
  size_t pairCount() const;  // pairs not yet ended

 private:
  enum class Phase : std::uint8_t { Enter, Stay, Exit };
  struct Pair {
    std::uint64_t key = 0;
    Collider2D* low = nullptr;  // valid while !dead (both colliders are in the world)
    Collider2D* high = nullptr;
    GameObject* lowObject = nullptr;  // theirs, kept here so dispatch can fetch them early
    GameObject* highObject = nullptr;
    Phase phase = Phase::Enter;    // what this step delivers
    std::uint8_t enteredSides = 0;  // bit 0: the low side has heard the enter; bit 1: the high side
    bool dead = false;              // ended; skipped everywhere until the next step drops it
  };

  // byHigh_ and highStart_ from pairs_, which keeps them valid until the next Step; built when
  // a collider with pairs first leaves after a step.
  void IndexByHighSlot();
  // visit(index) for the slot's pairs, dead ones included, in key order.
  template <typename Visit>
  void ForEachPairOf(std::uint32_t proxy, Visit visit);
  void Kill(size_t index);
  // Enter or Stay to both sides; stops as soon as the pair ends.
  void Deliver(size_t index, Phase phase);
  // Exit to the entered sides of a pair that has just been killed. `bothInWorld`: neither
  // collider had left the world when the exit began.
  void DeliverExit(Collider2D& low, Collider2D& high, std::uint8_t sides, bool bothInWorld);

  std::vector<Pair> pairs_;  // sorted by key; the last step's until the next Step
  std::vector<Pair> next_;
  std::vector<std::uint32_t> pairsOfProxy_;  // live pairs per slot
  // pairs_ indices grouped by high slot (low slots need none: pairs_ is sorted by key), so
  // that a collider leaving costs its own pairs, not all of them.
  std::vector<std::uint32_t> byHigh_;
  std::vector<std::uint32_t> highStart_;  // slots + 1 offsets into byHigh_
  bool highIndexValid_ = false;
  // Counts colliders leaving the world. A collider in the world can only be deleted after it
  // leaves, so while this stands still the colliders of a delivery need no handle checks.
  std::uint64_t leaves_ = 0;
  bool dispatching_ = false;
};

}  // namespace gorvo::engine
