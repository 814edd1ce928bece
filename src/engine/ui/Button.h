#pragma once

#include "engine/base/Color.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"

namespace gorvo::engine {

class Graphic;

// Raises onClick when a pointer goes down and comes up on it while it is interactable (its own
// flag and every canvas group above). Tints its target graphic (the graphic on its object
// unless set) normal, pressed while held, or disabled.
class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  bool interactable = true;
  Event<> onClick;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool IsInteractable() const;
  bool isPressed() const { return pressCount_ > 0; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override { ApplyTint(); }

 private:
  void ApplyTint();

  int pressCount_ = 0;  // pointers holding it down
};

}  // namespace gorvo::engine
