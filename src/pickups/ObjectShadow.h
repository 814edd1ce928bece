#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

namespace gorvo {

// On a shadow sprite that is a child of the object it shades: every frame it sits at the
// parent's world position plus the offset it was authored with, unturned and unscaled by the
// parent, and turns with the parent. Mirroring or scaling the parent never moves the shadow.
class ObjectShadow : public engine::Component {
 public:
  engine::Vec3 cachedOffset;    // world units, from the authored local position
  float cachedRotation = 0.0f;  // degrees, the authored local z rotation
  engine::Transform* parentTransform = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow();
};

}  // namespace gorvo
