#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {
class SpriteRenderer;
}

namespace gorvo {

// A still decoration on the map (rock, bush, sign): drawn by its height, like the units.
class FieldObject : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> icon;

 protected:
  void Start() override;
};

}  // namespace gorvo
