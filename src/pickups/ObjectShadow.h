#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

namespace gorvo {

// On a shadow sprite that is a child of the object it shades: every frame it sits at the
// parent's world position plus the offset it was authored with, unturned and unscaled by the
// parent, and turns with the parent. Mirroring or scaling the parent neither moves nor resizes
// it: it keeps its authored size in the world (exactly so when the parent's scale is the same
// on both axes but for mirroring, or the shadow is not turned: other cases would need a shear).
class ObjectShadow : public engine::Component {
 public:
  engine::Vec3 cachedOffset;          // world units, from the authored local position
  float cachedRotation = 0.0f;        // degrees, the authored local z rotation
  engine::Vec3 cachedScale{1, 1, 1};  // its size in the world, from the authored local scale
  engine::Transform* parentTransform = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow();
};

}  // namespace gorvo
