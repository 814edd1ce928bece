/*
 * Builds the joystick's objects under the canvas, then puts a JoyStick on the touch area with
 * pointers to its pieces. The area holds the body, and the body holds the base, the arrow's pivot
 * and the knob, so moving the body carries them all. Only the area's image takes presses.
 */
#include "player/JoyStickBuilder.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/JoyStick.h"

namespace gorvo {

using engine::Vec2;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBodySize{240.0f, 240.0f};  // the base art's size
constexpr Vec2 kKnobSize{112.0f, 112.0f};
constexpr Vec2 kArrowSize{36.0f, 36.0f};
constexpr Vec2 kRest{0.0f, -110.0f};  // below the area's centre, within reach of a thumb
constexpr float kArrowRadius = 96.0f;

engine::RectTransform* AddRect(engine::Scene& scene, engine::Transform& parent, const char* name, Vec2 anchorMin,
                               Vec2 anchorMax, Vec2 size, Vec2 position = {}) {
  auto* rect = scene.CreateObject(name, &parent)->AddComponent<engine::RectTransform>();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(kCentre);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::Image* AddImage(engine::RectTransform& rect, const char* sprite) {
  auto* image = rect.gameObject()->AddComponent<engine::Image>();
  image->sprite = sprite;
  // Off by default, so the drawn pieces do not take presses meant for the area; the area turns it
  // back on.
  image->raycastTarget = false;
  return image;
}

}  // namespace

JoyStick* BuildJoyStick(engine::Scene& scene, engine::Transform& canvas) {
  JoyStickParts parts;
  parts.parentCanvas = AddRect(scene, canvas, "JoyStickArea", {0.0f, 0.0f}, {1.0f, 0.5f}, {});
  engine::Image* area = AddImage(*parts.parentCanvas, "");
  // Fully transparent, yet still the image that catches the presses.
  area->color.a = 0.0f;
  area->raycastTarget = true;

  parts.child = AddRect(scene, parts.parentCanvas->transform(), "JoyStick", kCentre, kCentre, kBodySize, kRest);
  parts.canvasGroup = parts.child->gameObject()->AddComponent<engine::CanvasGroup>();
  parts.bgParengbgbg = AddRect(scene, parts.child->transform(), "Base", {0.0f, 0.0f}, {1.0f, 1.0f}, {});
  AddImage(*parts.bgParengbgbg, "joystick_base");
  // An empty pivot at the body's centre: turning it swings the arrow around the base. At radius 96
  // the 36 unit arrow reaches from 78 to 114, inside the base's 120.
  parts.direction = AddRect(scene, parts.child->transform(), "Direction", kCentre, kCentre, {});
  // The arrow art points along +x; turned a quarter it points up, the angle-0 way.
  engine::RectTransform* arrow =
      AddRect(scene, parts.direction->transform(), "Arrow", kCentre, kCentre, kArrowSize, {0.0f, kArrowRadius});
  arrow->transform().SetLocalRotationZ(90.0f);
  AddImage(*arrow, "pointer_arrow");
  parts.touch = AddRect(scene, parts.child->transform(), "Knob", kCentre, kCentre, kKnobSize);
  AddImage(*parts.touch, "joystick_knob");
  // Comes last because the constructor copies the pointers out of `parts`.
  return parts.parentCanvas->gameObject()->AddComponent<JoyStick>(parts);
}

}  // namespace gorvo
