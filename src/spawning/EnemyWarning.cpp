/*
 * Collects hit positions between ticks and decides once per tick whether the arrow shows, so a
 * burst of hits costs one decision. A CAPITAL_HIT event reaches Warning, which fills
 * lstWarningPos; OnTick picks the target and may call Show. From then on Update moves the arrow
 * each frame until the timer or the player's descent calls Hide.
 */
#include "spawning/EnemyWarning.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <numbers>

#include "combat/DamageContract.h"
#include "core/common/Constant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gorvo {
namespace {

// Hits one second may bring before the list has to grow.
constexpr size_t kHitsPerSecond = 64;

}  // namespace

void EnemyWarning::Awake() { hideTimer_.Bind(scene().timers()); }

void EnemyWarning::OnEnable() {
  scene().events().Subscribe(Constant::CAPITAL_HIT, this, [this](const std::any& data) {
    if (const auto* pos = std::any_cast<engine::Vec2>(&data)) Warning(engine::Vec3(*pos));
  });
}

void EnemyWarning::OnDisable() {
  scene().events().UnsubscribeAll(this);
  // UnsubscribeAll also dropped the tick subscription, so the flag must fall with it; otherwise
  // the next hit after re-enabling would skip Init and no tick would arrive.
  inited = false;
  Hide();
}

void EnemyWarning::Init() {
  inited = true;
  lstWarningPos.clear();
  lstWarningPos.reserve(kHitsPerSecond);
  scene().events().Subscribe(Constant::GAME_TICK_EVENT, this, [this] { OnTick(); });
}

void EnemyWarning::Warning(engine::Vec3 pos) {
  // Init clears the list, so it has to run before this hit is stored.
  if (!inited) Init();
  lstWarningPos.push_back(pos);
}

void EnemyWarning::OnTick() {
  // While the same spot keeps being hit the arrow keeps pointing at it.
  if (!lstWarningPos.empty() &&
      std::find(lstWarningPos.begin(), lstWarningPos.end(), warningPos) == lstWarningPos.end())
    warningPos = lstWarningPos.front();
  if (!lstWarningPos.empty() && PlayerFarAbove()) Show();
  lstWarningPos.clear();
}

void EnemyWarning::Show() {
  shown_ = true;
  if (engine::GameObject* arrow = direction.Get()) arrow->SetActive(true);
  // A repeated showing restarts the countdown; an older timer left running would hide the arrow
  // early.
  hideTimer_.Dispose();
  hideTimer_.After(warningTime, [this] { Hide(); });
  Update();  // placed at once, not a frame late
}

void EnemyWarning::Hide() {
  shown_ = false;
  hideTimer_.Dispose();
  if (engine::GameObject* arrow = direction.Get()) arrow->SetActive(false);
}

bool EnemyWarning::PlayerFarAbove() const {
  const PlayerUnit* player = PlayerUnit::Instance();
  const DefenceLine* line = DefenceLine::Instance();
  if (!player || !line || line->CapitalY() == DefenceLine::kNoLine) return false;
  return player->transform().position().y > line->CapitalY() + offsetY;
}

void EnemyWarning::Update() {
  if (!shown_) return;
  if (!PlayerFarAbove()) {
    Hide();
    return;
  }
  // Instance() is not null here, because PlayerFarAbove() has just returned true.
  const engine::Vec2 from = PlayerUnit::Instance()->transform().position().xy();
  // With the player at (0, 20), a hit at (0, 0) and the default distance of 5, toward is (0, -1),
  // the arrow sits at (0, 15) and turns to -90 degrees.
  const engine::Vec2 toward = (warningPos.xy() - from).Normalized();
  transform().SetPosition(from + toward * offsetDistance);
  if (engine::GameObject* arrow = direction.Get())
    arrow->transform().SetRotationZ(std::atan2(toward.y, toward.x) * 180.0f / std::numbers::pi_v<float>);
}

}  // namespace gorvo
