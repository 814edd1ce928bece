/*
 * Builds a box shape, storing negative dimensions as 0: {-2, 3} becomes {0, 3}.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace gorvo::engine {

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset, bool trigger)
    : Collider2D({Shape2D::Kind::Box, offset, {std::max(size.x, 0.0f), std::max(size.y, 0.0f)}}, trigger) {}

}  // namespace gorvo::engine
