/*
 * Builds a circle shape with its radius in size.x, a negative one becoming 0.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace gorvo::engine {

CircleCollider2D::CircleCollider2D(float radius, Vec2 offset, bool trigger)
    : Collider2D({Shape2D::Kind::Circle, offset, {std::max(radius, 0.0f), 0}}, trigger) {}

}  // namespace gorvo::engine
