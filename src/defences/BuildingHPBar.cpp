/*
 * Shows a building's hit points for a short while after each change. Init subscribes to the
 * building's event, each event redraws the bar and restarts the hide timer, and Despawn ends the
 * subscription. The timer group is bound in Awake, before Init can start a timer.
 */
#include "defences/BuildingHPBar.h"

#include <fmt/format.h>

#include <iterator>

#include "defences/Building.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "util/Helper.h"

namespace gorvo {

void BuildingHPBar::Awake() { hitDispose.Bind(scene().timers()); }

void BuildingHPBar::OnDisable() { hitDispose.Dispose(); }

void BuildingHPBar::Init(Building* b) {
  if (Building* previous = parentBuilding.Get()) previous->OnHpChange.Remove(this);
  parentBuilding = b;
  if (!b) return;
  // Removing first keeps a repeated Init from subscribing twice.
  b->OnHpChange.Remove(this);
  b->OnHpChange.Add(this, [this] { OnHpChange(); });
  OnHpChange();
  // OnHpChange has just shown the bar and started its timer; this undoes both and leaves the
  // layout ready.
  Hide();
}

void BuildingHPBar::OnHpChange() {
  const Building* building = parentBuilding.Get();
  if (!building) return;
  // Drops the pending hide, so with a cooldown of 4 seconds, hits at 0 and 3 seconds hide the bar
  // at 7.
  hitDispose.Dispose();
  if (engine::GameObject* shownPart = root.Get()) shownPart->SetActive(true);
  hitDispose.After(cooldownHit, [this] { Hide(); });

  const float current = building->CurrentHP();
  const float max = building->MaxHP();
  if (engine::WorldText* text = textHp.Get()) {
    text_.clear();
    fmt::format_to(std::back_inserter(text_), "{}/{}", Helper::SaturatingInt(current), Helper::SaturatingInt(max));
    text->SetText(text_);
  }
  // A maximum of 0 gives an empty bar instead of a division by zero. At 50 of 100 the share is
  // 0.5: the mid sprite at half width.
  const float share = max > 0.0f ? current / max : 0.0f;
  if (engine::SpriteRenderer* fill = bar.Get()) {
    fill->SetSprite(share < kLowShare ? lowHpSprite : share < kMidShare ? midHpSprite : fullHpSprite);
    fill->transform().SetLocalScale({share, 1.0f, 1.0f});
  }
}

void BuildingHPBar::Despawn() {
  if (Building* building = parentBuilding.Get()) building->OnHpChange.Remove(this);
  Hide();
}

bool BuildingHPBar::shown() const {
  const engine::GameObject* shownPart = root.Get();
  return shownPart && shownPart->activeSelf();
}

void BuildingHPBar::Hide() {
  hitDispose.Dispose();
  if (engine::GameObject* shownPart = root.Get()) shownPart->SetActive(false);
}

}  // namespace gorvo
