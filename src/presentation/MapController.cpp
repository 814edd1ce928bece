/*
 * Answers position questions about the map from two disabled box colliders that serve purely as
 * stored rectangles, and fades the background colour through the scene's tweens. BuildMap
 * assembles the object, boxes and sprite that the methods rely on; the public methods that use a
 * box check for it first and fall back to a plain result.
 */
#include "presentation/MapController.h"

#include <algorithm>
#include <limits>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "presentation/BattlefieldLayout.h"

namespace gorvo {

// Dereferences mapBox unchecked, so callers test it first.
engine::Vec2 MapController::MapCentre() const { return mapBox->transform().position().xy() + mapBox->offset(); }

engine::Vec3 MapController::ClampInMap(engine::Vec3 point) const {
  if (!mapBox) return point;
  const engine::Vec2 centre = MapCentre();
  const engine::Vec2 half = mapBox->size() * 0.5f;
  const engine::Vec2 rel = point.xy() - centre;
  // With a 20 x 30 map centred on (0, 0), the point (14, -3) becomes (10, -3).
  const engine::Vec2 clamped{std::clamp(rel.x, -half.x, half.x), std::clamp(rel.y, -half.y, half.y)};
  return {centre + clamped, transform().position().z};
}

engine::Vec2 MapController::GetVectorPos(engine::Vec3 point) const {
  if (!miniMapBox) return {};
  const engine::Vec2 size = miniMapBox->size();
  const engine::Vec2 d = transform().position().xy() - point.xy();
  // Points right of or above the map object give negative values: a box 20 wide and a point 5 to
  // the right give -0.25.
  return {size.x > 0.0f ? d.x / size.x : 0.0f, size.y > 0.0f ? d.y / size.y : 0.0f};
}

engine::Vec3 MapController::GetRandomItemPos() const {
  const float z = transform().position().z;
  if (!mapBox) return {transform().position().xy(), z};
  const engine::Vec2 half = mapBox->size() * 0.5f;
  // A half width of 10 leaves x in -9..9.
  const float spanX = std::max(half.x - kItemBorder, 0.0f);
  const float spanY = std::max(half.y - kItemBorder, 0.0f);
  engine::Random& random = scene().random();
  const float x = random.Range(-spanX, spanX);
  const float y = random.Range(-spanY, spanY);
  return {MapCentre() + engine::Vec2{x, y}, z};
}

void MapController::SetBG(engine::Color color) {
  engine::SpriteRenderer* sprite = bg.Get();
  if (!sprite) return;
  engine::TweenManager& tweens = scene().tweens();
  // Stops a tint still running, which would otherwise keep writing its own colour; the new one
  // starts from whatever colour is showing.
  tweens.KillTarget(*sprite);
  const engine::Ref<engine::SpriteRenderer> target = sprite;
  tweens.Value(
      *sprite, [target] { return target->color(); }, color, kBgTintSeconds,
      [target](engine::Color c) { target->SetColor(c); });
}

void MapController::OnDisable() {
  if (engine::SpriteRenderer* sprite = bg.Get()) scene().tweens().KillTarget(*sprite);
}

MapController* BuildMap(engine::Scene& scene, const BattlefieldLayout& layout) {
  engine::GameObject* map = scene.CreateObject("Map");
  // Held inactive while it is put together, so the boxes never join the collision world.
  map->SetActive(false);
  map->transform().SetPosition(layout.mapBox.center);
  auto* controller = map->AddComponent<MapController>();
  controller->mapBox = map->AddComponent<engine::BoxCollider2D>(layout.mapBox.size);
  controller->miniMapBox = map->AddComponent<engine::BoxCollider2D>(layout.miniMapSize);
  controller->mapBox->SetEnabled(false);
  controller->miniMapBox->SetEnabled(false);
  auto* ground = map->AddComponent<engine::SpriteRenderer>("ground", layout.mapBox.size);
  ground->SetSortingLayer("BackGround");
  ground->SetSortingOrder(std::numeric_limits<int>::min());
  controller->bg = ground;
  // Activated last, once both boxes are disabled.
  map->SetActive(true);
  return controller;
}

}  // namespace gorvo
