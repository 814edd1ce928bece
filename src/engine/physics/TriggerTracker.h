#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/ColliderProxy.h"

namespace gorvo::engine {

class GameObject;

// The trigger pairs of a world and their events. Step compares this step's overlapping pairs
// with the last step's and sends OnTriggerEnter2D (new pairs), OnTriggerStay2D (continuing)
// and OnTriggerExit2D (ended) to the components of both objects that are active and enabled
// at the moment of each call (the pair's own colliders excepted: their hooks are empty), the
// lower slot's object first, each in component order. Pairs go in key order. Both orders
// depend only on the sequence of joins, leaves and syncs.
//
// Callbacks may disable, destroy, move or re-enable anything. A collider that leaves the world
// calls EndPairsOf, which ends its pairs at once: the components an enter reached hear the
// exit there, a pair not yet entered is dropped, and neither hears from the step again. An
// exit always reaches every component its enter reached: a collider destroyed while one of
// its exits is on its way finishes that exit first (ColliderDestroyed, from its OnDestroy). A
// component that becomes active while a pair lasts hears its stays and exit without its enter.
class TriggerTracker {
 public:
  // `overlapping` holds the PairKeys overlapping now, sorted and unique. Not while busy().
  void Step(std::span<const std::uint64_t> overlapping, std::span<const ColliderProxy> proxies);
  void EndPairsOf(std::uint32_t proxy);
  // Ends the slot's pairs without any callback (for a collider destroyed without OnDisable).
  void DropPairsOf(std::uint32_t proxy);
  // Ends every pair without any callback.
  void Clear();
  // Finishes the exits on their way that name this collider, while it still exists.
  void ColliderDestroyed(const Collider2D& collider);

  // Delivering: a step's events, or exits from a collider leaving.
  bool busy() const { return dispatching_ || !exitsOnTheirWay_.empty(); }
  size_t pairCount() const;  // pairs not yet ended

 private:
  enum class Phase : std::uint8_t { Enter, Stay, Exit };
  static constexpr std::uint16_t kAll = 0xFFFF;
  struct Pair {
    std::uint64_t key = 0;
    // Valid while the pair is not dead (both colliders are in the world), and while its exit
    // is on its way (a collider finishes it before it can be deleted).
    Collider2D* low = nullptr;
    Collider2D* high = nullptr;
    GameObject* lowObject = nullptr;  // theirs, kept here so dispatch can fetch them early
    GameObject* highObject = nullptr;
    Phase phase = Phase::Enter;  // what this step delivers
    bool dead = false;           // ended; skipped everywhere until the next step drops it
    bool exiting = false;        // its exit is on its way, up to (exitSide, exitNext)
    std::uint8_t exitSide = 0;
    std::uint16_t exitNext = 0;
    // Per side (0 low, 1 high): how many of its object's components the enter has reached;
    // the exit goes to those. kAll once the enter has gone to every one.
    std::uint16_t reached[2] = {0, 0};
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
  // Kills the pair and sends its exit to the components its enter reached.
  void EndWithExit(size_t index);
  // Goes on with an exit on its way until it is over (here or in a nested call).
  void ContinueExit(size_t index);

  std::vector<Pair> pairs_;  // sorted by key; the last step's until the next Step
  std::vector<Pair> next_;
  std::vector<std::uint32_t> pairsOfProxy_;  // live pairs per slot
  // pairs_ indices grouped by high slot (low slots need none: pairs_ is sorted by key), so
  // that a collider leaving costs its own pairs, not all of them.
  std::vector<std::uint32_t> byHigh_;
  std::vector<std::uint32_t> highStart_;  // slots + 1 offsets into byHigh_
  bool highIndexValid_ = false;
  std::vector<std::uint32_t> exitsOnTheirWay_;  // pairs_ indices, innermost last
  bool dispatching_ = false;
};

}  // namespace gorvo::engine
