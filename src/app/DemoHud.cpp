/*
 * Builds the demo's heads-up display in code: one canvas holding a joystick area, a hint, a coin
 * counter, a day timer and a button. Small helpers create each element as a child object with a
 * RectTransform, then add the image or text to that same object. BuildDemoHud returns pointers to
 * the joystick, the coin text and the button so the caller can drive them. The timer isn't
 * returned because its own component updates it from the scene clock.
 */
#include "app/DemoHud.h"

#include <cmath>
#include <string>

#include "app/DemoJoystick.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gorvo::app {

using namespace gorvo::engine;

namespace {

constexpr Color kCream = Color::FromRgba8(244, 226, 188);
constexpr Color kGold = Color::FromRgba8(255, 226, 90);

// When the anchors meet at a point and the pivot matches it, position is the margin from that
// point, with y pointing up: {24, -28} at the top left means 24 in from the left and 28 down.
struct Placement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  Vec2 size;
};

// Anchors filling the parent: size and position then act as inner margins.
constexpr Placement kFill{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}};

RectTransform* AddRect(Scene& scene, Transform& parent, const char* name, const Placement& p) {
  GameObject* o = scene.CreateObject(name, &parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetAnchors(p.anchorMin, p.anchorMax);
  rt->SetPivot(p.pivot);
  rt->SetSizeDelta(p.size);
  rt->SetAnchoredPosition(p.position);
  return rt;
}

// Decoration only, unless `catchesPointer`: the pointer passes through to what lies below.
Image* AddImage(Scene& scene, Transform& parent, const char* sprite, const Placement& p, bool catchesPointer = false) {
  // The sprite name also names the object. An empty name draws the atlas's white region in the
  // image's colour.
  auto* image = AddRect(scene, parent, sprite, p)->gameObject()->AddComponent<Image>();
  image->sprite = sprite;
  image->raycastTarget = catchesPointer;
  return image;
}

Text* AddText(Scene& scene, Transform& parent, std::string content, const Placement& p, int size, TextAnchor align,
              Color color) {
  auto* text = AddRect(scene, parent, "text", p)->gameObject()->AddComponent<Text>();
  text->text = std::move(content);
  text->fontSize = size;
  text->alignment = align;
  text->color = color;
  // Labels let presses through, so the one on the button doesn't block it and the hint doesn't
  // block the joystick area it lies on.
  text->raycastTarget = false;
  return text;
}

// Drains a ring over a fixed period of game time, with the whole seconds left in its middle;
// the ring warms to red in the last quarter.
class DemoDayTimer final : public Component {
 public:
  DemoDayTimer(Image* ring, Text* seconds) : ring_(ring), seconds_(seconds) {}

 protected:
  void Update() override {
    // The remainder is taken in double before narrowing to float, so precision doesn't fade as the
    // clock grows. At 27.5 s, t is 7.5, 12.5 s are left, the ring is 0.625 full and the text reads
    // 13.
    const float t = static_cast<float>(std::fmod(scene().clock().time(), kPeriod));
    const float left = kPeriod - t;
    const float fraction = left / kPeriod;
    ring_->SetFillAmount(fraction);
    // The blend reaches full gold at exactly a quarter, so the colour doesn't jump there. With 2.5
    // s left the fraction is 0.125 and the blend is halfway.
    ring_->color = fraction > 0.25f ? kGold : Color::Lerp(Color::FromRgba8(235, 80, 50), kGold, fraction * 4.0f);
    const int whole = static_cast<int>(std::ceil(left));
    // The string is rebuilt only when the shown second changes, not every frame. Starting from -1
    // makes the first update write it.
    if (whole != shown_) {
      shown_ = whole;
      seconds_->text = std::to_string(whole);
    }
  }

 private:
  static constexpr double kPeriod = 20.0;
  // Not owned: both elements sit under the dial that carries this component.
  Image* ring_;
  Text* seconds_;
  int shown_ = -1;
};

void AddJoystick(Scene& scene, Transform& canvas, DemoHud& hud) {
  // The touch area: invisible, but it catches every press on the lower half.
  Image* area = AddImage(scene, canvas, "", {{0.0f, 0.0f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {}, {}}, true);
  area->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
  RectTransform* body = AddRect(scene, area->transform(), "joystick",
                                {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -110.0f}, {240.0f, 240.0f}});
  // The group sits on the parent of base and knob, so it covers both.
  auto* group = body->gameObject()->AddComponent<CanvasGroup>();
  AddImage(scene, body->transform(), "joystick_base", kFill);
  Image* knob = AddImage(scene, body->transform(), "joystick_knob",
                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {112.0f, 112.0f}});
  // The knob stays inside the base: its travel is the base's radius less its own.
  constexpr float kTravel = (240.0f - 112.0f) * 0.5f;
  hud.joystick = area->gameObject()->AddComponent<DemoJoystick>(body, knob->gameObject()->GetComponent<RectTransform>(),
                                                                group, kTravel);
}

}  // namespace

DemoHud BuildDemoHud(Scene& scene) {
  DemoHud hud;
  auto* canvas = scene.CreateObject("hud")->AddComponent<Canvas>();
  canvas->SetMatchWidthOrHeight(0.5f);
  Transform& root = canvas->transform();

  AddJoystick(scene, root, hud);
  Text* hint = AddText(scene, root, "Drag below, or WASD / arrows / gamepad",
                       {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 36.0f}, {680.0f, 48.0f}}, 28,
                       TextAnchor::MiddleCenter, kCream);
  hint->color.a = 0.8f;

  // Coin counter, top left.
  Image* pill =
      AddImage(scene, root, "hud_pill", {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -28.0f}, {200.0f, 76.0f}});
  AddImage(scene, pill->transform(), "coin", {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {40.0f, 0.0f}, {60.0f, 60.0f}});
  hud.coinCount =
      AddText(scene, pill->transform(), "0", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {38.0f, 0.0f}, {-84.0f, 0.0f}},
              44, TextAnchor::MiddleLeft, kGold);

  // Day timer, top right: a radial fill over its dial.
  Image* dial = AddImage(scene, root, "timer_dial",
                         {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-24.0f, -20.0f}, {120.0f, 120.0f}});
  Image* ring = AddImage(scene, dial->transform(), "timer_ring", kFill);
  // The fill amount set by DemoDayTimer shows only on a Filled image; a full ring is drawn as a
  // plain quad.
  ring->type = ImageType::Filled;
  ring->fillMethod = FillMethod::Radial360;
  ring->fillOrigin = static_cast<int>(Origin360::Top);
  ring->fillClockwise = true;
  // Empty until the timer's first update fills it in.
  Text* seconds = AddText(scene, dial->transform(), "", kFill, 40, TextAnchor::MiddleCenter, kCream);
  AddText(scene, dial->transform(), "DAY 1", {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -2.0f}, {160.0f, 40.0f}},
          28, TextAnchor::UpperCenter, kCream);
  dial->gameObject()->AddComponent<DemoDayTimer>(ring, seconds);

  // The button, top centre.
  Image* face = AddImage(scene, root, "button",
                         {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {-6.0f, -30.0f}, {260.0f, 96.0f}}, true);
  hud.spawnButton = face->gameObject()->AddComponent<Button>();
  AddText(scene, face->transform(), "+3 coins", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 4.0f}, {}}, 38,
          TextAnchor::MiddleCenter, Color::FromRgba8(250, 250, 245));
  return hud;
}

}  // namespace gorvo::app
