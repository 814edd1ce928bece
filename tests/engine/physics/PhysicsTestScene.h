/*
 * Builds named objects with circle or box colliders for the physics tests, and turns colliders and
 * test cases back into readable names. Position, rotation, scale and layer are set before the
 * collider component is added, so the collider starts out with them in place.
 */
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace gorvo::engine::test {

inline constexpr double kStep = 0.02;  // one Tick = exactly one physics step

inline GameObject* MakeObject(Scene& scene, const std::string& name, Vec2 position, int layer = 0, float degrees = 0.0f,
                              Vec2 scale = {1, 1}) {
  GameObject* o = scene.CreateObject(name);
  o->transform().SetPosition(position);
  o->transform().SetLocalRotationZ(degrees);
  o->transform().SetLocalScale({scale.x, scale.y, 1});
  o->SetLayer(layer);
  return o;
}

inline CircleCollider2D* AddCircle(Scene& scene, const std::string& name, Vec2 position, float radius, int layer = 0,
                                   bool trigger = false) {
  return MakeObject(scene, name, position, layer)->AddComponent<CircleCollider2D>(radius, Vec2{}, trigger);
}

// Takes degrees before layer, while MakeObject takes layer first; swapped arguments would still
// compile.
inline BoxCollider2D* AddBox(Scene& scene, const std::string& name, Vec2 position, Vec2 size, float degrees = 0.0f,
                             int layer = 0, bool trigger = false) {
  return MakeObject(scene, name, position, layer, degrees)->AddComponent<BoxCollider2D>(size, Vec2{}, trigger);
}

// Test names for TEST_P tables whose cases carry a `name`.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  // GoogleTest accepts only letters, digits and underscores here: "box face" becomes "box_face".
  // Names must stay distinct after the replacement.
  std::string n = info.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

inline std::string NameOf(const Collider2D* c) { return c ? c->gameObject()->name() : "null"; }

}  // namespace gorvo::engine::test
