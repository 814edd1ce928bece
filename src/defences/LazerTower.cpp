/*
 * Pairs a visible beam with a ray cast for the damage. InitTower hangs an arm on the muzzles and
 * subscribes Turn to the frame event, Turn rotates the head, and each timer tick Shot casts along
 * the muzzles as they point at that moment. OnDisable undoes the subscription and the beams.
 */
#include "defences/LazerTower.h"

#include <cmath>

#include "combat/SpawnHelpers.h"
#include "core/common/Constant.h"
#include "defences/LazerArm.h"
#include "enemies/Enemy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "pickups/AnimationEffect.h"

namespace gorvo {
namespace {

constexpr size_t kCrowd = 32;  // enemies along one beam without growing the list

}  // namespace

void LazerTower::Awake() {
  Tower::Awake();
  hits_.reserve(kCrowd);
}

void LazerTower::InitTower(const TowerConfig& towerConfig) {
  Tower::InitTower(towerConfig);
  lstLazerArm.clear();
  for (const engine::Ref<engine::GameObject>& muzzle : lstFirePos) {
    engine::GameObject* at = muzzle.Get();
    // A muzzle left without a beam still strikes, because Shot casts from lstFirePos and needs the
    // arm just for the effect.
    if (!at || !lazerPrefabs) continue;
    engine::GameObject* beam = scene().Instantiate(lazerPrefabs, &at->transform());
    LazerArm* arm = beam ? beam->GetComponent<LazerArm>() : nullptr;
    if (!arm) continue;
    arm->InitLazer(at->transform(), UnitRange());
    lstLazerArm.emplace_back(arm);
  }
  scene().events().Subscribe(Constant::TIMER_UPDATE_EVENT, this, [this] { Turn(); });
}

void LazerTower::Turn() {
  engine::GameObject* head = gunTransform.Get();
  if (!head) return;
  const float turned = head->transform().localRotationZ() + rotateSpeed * scene().clock().deltaTime();
  // Wraps the angle so it cannot grow without end: 350 degrees plus 90 a second for 0.5 s is 395,
  // stored as 35.
  head->transform().SetLocalRotationZ(std::fmod(turned, 360.0f));
}

void LazerTower::Shot() {
  engine::PhysicsWorld& physics = scene().physics();
  const engine::LayerMask enemies = physics.layers().GetMask({Constant::LAYER_ENEMY});
  for (size_t i = 0; i < lstFirePos.size(); ++i) {
    const engine::GameObject* muzzle = lstFirePos[i].Get();
    if (!muzzle) continue;
    // The ray uses the muzzle's x axis and UnitRange, the same line and length the beam was given,
    // so what is drawn is what hits. The hit list is a member so its storage is reused between
    // ticks.
    physics.RaycastAll(muzzle->transform().position().xy(), muzzle->transform().right(), UnitRange(), enemies, hits_);
    for (const engine::RaycastHit2D& hit : hits_) OnHit(EnemyOf(hit.collider->gameObject()));
    const LazerArm* arm = i < lstLazerArm.size() ? lstLazerArm[i].Get() : nullptr;
    if (shotFx && arm && arm->end) Helper::SpawnEffect(shotFx, arm->end->transform().position(), nullptr, shotFxScale);
  }
}

void LazerTower::OnDisable() {
  Tower::OnDisable();
  // Without this the frame event would go on calling Turn on a disabled tower.
  scene().events().Unsubscribe(Constant::TIMER_UPDATE_EVENT, this);
  for (size_t i = lstLazerArm.size(); i-- > 0;)
    if (LazerArm* arm = lstLazerArm[i].Get()) scene().Destroy(arm->gameObject());
  lstLazerArm.clear();
}

}  // namespace gorvo
