#pragma once

#include "core/common/StaticInstance.h"
#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {
class BoxCollider2D;
class Scene;
class SpriteRenderer;
}  // namespace gorvo::engine

namespace gorvo {

struct BattlefieldLayout;

// The playable map: clamps positions into it, maps world positions to mini-map coordinates,
// places field items and tints the background. The map object is the one this component is
// on. The boxes are bounds only: their colliders stay disabled, so they never show up in
// physics queries or trigger pairs.
class MapController : public StaticInstance<MapController> {
 public:
  static constexpr float kBgTintSeconds = 10.0f;
  static constexpr float kItemBorder = 1.0f;  // world units kept free inside every map border

  engine::Ref<engine::BoxCollider2D> mapBox;
  engine::Ref<engine::BoxCollider2D> miniMapBox;  // its size scales mini-map coordinates
  engine::Ref<engine::SpriteRenderer> bg;

  // The nearest point of the map box (borders included), with the map object's z. Without a
  // map box the point comes back as it is.
  engine::Vec3 ClampInMap(engine::Vec3 point) const;
  // (map − point) per axis over the mini-map box's size: (0, 0) at the map object, ±0.5 at
  // the edges of a mini-map box as large as the map. An axis of size 0 gives 0.
  engine::Vec2 GetVectorPos(engine::Vec3 point) const;
  // Uniform over the map box shrunk by kItemBorder on every side (its centre on an axis
  // shorter than twice that), with the map object's z; x is drawn before y.
  engine::Vec3 GetRandomItemPos() const;
  void SetBG(engine::Color color);
  void ResetBG() { SetBG(engine::Color::White()); }

 protected:
  void OnDisable() override;

 private:
  engine::Vec2 MapCentre() const;
};

// A map object at the layout's map centre: this controller, the two bounding boxes and the
// background sprite ("ground", the size of the map, behind everything on the BackGround layer).
MapController* BuildMap(engine::Scene& scene, const BattlefieldLayout& layout);

}  // namespace gorvo
