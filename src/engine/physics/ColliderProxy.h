#pragma once

#include <cstdint>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"

namespace gorvo::engine {

class Collider2D;
class GameObject;

// What the collision world keeps of one collider besides its shape (PhysicsWorld holds the
// shapes, bounds and live flags in arrays of their own, for the grid walks). Slots are reused,
// so a slot id means something only while its collider is in the world.
struct ColliderProxy {
  // Set while the slot is taken. Valid while set: a collider leaves the world in its OnDisable,
  // which runs before it can be deleted, and the world clears this right after.
  Collider2D* collider = nullptr;
  const GameObject* object = nullptr;
  ColliderShape local;     // the collider's, copied when it joins or changes
  LayerMask layerBit = 0;  // 0 for a layer the table does not have
  LayerMask collidesWith = 0;
  bool trigger = false;
};

// A pair of slots as one sortable number: lower id in the high half.
inline std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
  return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}
inline std::uint32_t PairLow(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
inline std::uint32_t PairHigh(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

}  // namespace gorvo::engine
