#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {
class SpriteRenderer;
}

namespace gorvo {

// The bar over the hero: its fill is scaled across to the share of hit points left. It shows
// from the start of a game to its end.
class HpBarPlayer : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> bar;  // drawn from its left end
  std::string fullHpSprite;

  // Full, listening to the player's hit points, shown.
  void Init();
  // Stops listening; hidden.
  void Despawn();

 protected:
  void OnDestroy() override;

 private:
  void OnHpChange();
};

}  // namespace gorvo
