#pragma once

#include "engine/scene/Component.h"

namespace gorvo::engine {

// Fades and gates a UI subtree: `alpha` multiplies the colour of every graphic on this object
// and below; `interactable` false makes buttons below inert (they still block the pointer);
// `blocksRaycasts` false lets the pointer pass through the whole subtree. Nested groups
// multiply. A disabled group has no effect.
class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // clamped to 0..1
  bool interactable = true;
  bool blocksRaycasts = true;

  // False when an enabled group on `object` or above is not interactable.
  static bool AllowsInteraction(const GameObject& object);

 private:
  float alpha_ = 1.0f;
};

}  // namespace gorvo::engine
