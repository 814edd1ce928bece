#pragma once

#include <optional>

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {
class GameObject;
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace gorvo::engine

namespace gorvo {

struct SpriteDef;

// A laser beam: a sprite stretched along the arm's x axis from its origin to `end`, where the
// glow of the hit sits. The laser gun points one at its target; the laser tower turns several
// with its gun. Not pooled: it lives and goes with its owner.
class LazerArm : public engine::Component {
 public:
  engine::Ref<engine::GameObject> end;      // the far end, a child at (length, 0, 0)
  engine::Ref<engine::SpriteRenderer> spr;  // the beam, drawn from its left edge

  // A child of `parent` at local position and rotation zero, `lenght` long.
  void InitLazer(engine::Transform& parent, float lenght);
  // Turned so that its x axis points at the world point, and as long as the way to it. A point
  // on the arm's origin leaves the direction as it was.
  void InitLazer(engine::Vec3 tarPos);
  float Lenght() const;

  // A beam object under `parent`: the beam sprite (its size's y is the beam's width) and, at
  // the far end, the hit glow when given.
  static LazerArm* Create(engine::Scene& scene, engine::Transform* parent, const SpriteDef& beam,
                          const std::optional<SpriteDef>& hit);

 private:
  void SetLenght(float lenght);
};

}  // namespace gorvo
