/*
 * Counts the pointers holding the button and derives the tint from that count and from whether the
 * button is interactable. Presses, releases and each late update all end in ApplyTint.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace gorvo::engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(*gameObject()); }

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEventData& /*data*/) {
  if (!IsInteractable()) return;
  ++pressCount_;
  ApplyTint();
}

void Button::OnPointerUp(const PointerEventData& /*data*/) {
  // The count may already be 0, because a press while not interactable is not counted and
  // OnDisable resets it.
  if (pressCount_ > 0) --pressCount_;
  ApplyTint();
}

void Button::OnPointerClick(const PointerEventData& /*data*/) {
  if (IsInteractable()) onClick.Raise();
}

void Button::OnDisable() {
  pressCount_ = 0;
  if (Graphic* g = targetGraphic.Get()) g->tint = normalColor;
}

void Button::ApplyTint() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  g->tint = !IsInteractable() ? disabledColor : isPressed() ? pressedColor : normalColor;
}

}  // namespace gorvo::engine
