#pragma once

// The small target searches of the Helper family: the player's aim, the enemies' reach tests,
// and the random and screen points that go with them.

#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/physics/PhysicsLayers.h"

namespace gorvo::engine {
class Collider2D;
class GameObject;
class Scene;
}  // namespace gorvo::engine

namespace gorvo::Helper {

// The object of a collider on `layerEnemy` within the nearest whole-unit ring around pos: the
// circles of radius 1, 2, 3 ... up to MaxRangeCheck are asked in turn, the first that touches
// anything wins (within a ring, the physics query's first). Null below 1 or without a scene.
engine::GameObject* GetInRangeTarget(engine::Vec3 pos, float MaxRangeCheck, engine::LayerMask layerEnemy);
// Strictly nearer than `range` to the player (all three axes); false without a player.
bool PlayerInRange(engine::Vec3 pos, float range);
// The defence line is in reach of an enemy at pos with attack `range` once it lies no more than
// 0.75 x range below it: the line is the Capital's y for a flyer, else the building manager's
// HighestBarrierY. False without a building manager or a line to reach.
bool BarrierInRange(engine::Vec3 pos, float range, bool flying);
// Uniform between the screen's left and right edges and its bottom and top edges, z = 0, from
// the scene's random source; the origin without a resolution service.
engine::Vec3 GetRandomPosInScreen();
// One of the catalogue's electric-shock frames, drawn uniformly; empty without a catalogue.
const std::string& GetElectricShockSprite();
// Spawn points are not clamped to the screen: pos as it is.
inline engine::Vec3 ClampToScreenSpawnPos(engine::Vec3 pos) { return pos; }

}  // namespace gorvo::Helper

namespace gorvo {

// A configured range (hundredths of a world unit) in world units: over the player's rangeRatio,
// or 100 without a player.
float ToWorldUnits(float configured);

// The colliders on layer "Enemy" that overlap the circle, in the physics world's order, into
// `out` (cleared first). Each caller keeps its own list: a hit may set off another query (a
// bomb on the enemy it kills) while the first list is walked. Returns how many.
int EnemyCollidersIn(engine::Scene& scene, engine::Vec2 center, float radius, std::vector<engine::Collider2D*>& out);

}  // namespace gorvo
