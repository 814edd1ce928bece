/*
 * Runs a fuse tied to one enemy. TimerBomb calls InitBullet and then SetBom, which subscribes to
 * the enemy's death and schedules the first tick. Each tick advances timeAlive, changes the frame,
 * and either schedules the next tick or sets off the blast, whose hits go back to the weapon.
 * Blast, despawn and disable all drop the subscription through ReleaseTarget.
 */
#include "player/weapons/TimerBombBullet.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "engine/base/Enum.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "player/weapons/TimerBomb.h"

namespace gorvo {

WeaponBullet* TimerBombBullet::Add(engine::GameObject& root, const WeaponBulletDef& def) {
  auto* bomb = root.AddComponent<TimerBombBullet>();
  bomb->ReadExploseValues(def);
  bomb->timeExplose = NumberOr(def.values, "timeExplose", bomb->timeExplose);
  bomb->minAnimTime = NumberOr(def.values, "minAnimTime", bomb->minAnimTime);
  bomb->animCurve = engine::EnumFromName<engine::Ease>(TextOf(def.values, "animCurve")).value_or(bomb->animCurve);
  // Missing names leave no gap: with only animSprite0 and animSprite2 given, the list holds two
  // frames and index 1 shows animSprite2.
  for (int i = 0; i < kMaxFrames; ++i)
    if (const std::string& frame = TextOf(def.values, "animSprite" + std::to_string(i)); !frame.empty())
      bomb->animSprite.push_back(frame);
  return bomb;
}

void TimerBombBullet::OnSpawn() {
  // The template's "icon" exists only once the whole tree is built.
  if (!icon)
    if (engine::Transform* child = transform().Find("icon"))
      icon = child->gameObject().GetComponent<engine::SpriteRenderer>();
}

void TimerBombBullet::InitBullet(TimerBomb* weapon, bool /*crit*/) {
  bombWeapon = weapon;
  GoLive();
}

void TimerBombBullet::SetBom(Enemy* e) {
  // Without this, a bomb set a second time would still go off at the death of its earlier enemy.
  ReleaseTarget();
  targetE = e;
  if (e) {
    transform().SetPosition(e->transform().position());
    e->OnEnemyDie.Add(this, [this](Enemy* /*dead*/) {
      if (const Enemy* target = targetE.Get()) transform().SetPosition(target->transform().position());
      Explose();
    });
  }
  ShowFrame(0);
  timeAlive = 0.0f;
  plantedAt_ = scene().clock().time();
  ScheduleTick();
}

float TimerBombBullet::TickDelay(float alive) const {
  // With a 3 s fuse and InQuad, the delay at 0 s is 1 s; at 1 s the ease is 1/9, so the delay is
  // about 0.89 s.
  const float progress = timeExplose > 0.0f ? alive / timeExplose : 1.0f;
  const float paced = (1.0f - engine::EvaluateEase(animCurve, progress)) * timeExplose / 3.0f;
  return std::max(minAnimTime, paced);
}

void TimerBombBullet::ScheduleTick() {
  const float delay = TickDelay(timeAlive);
  // The last tick is the blast, right at the end of the fuse.
  nextAlive_ = timeAlive + delay >= timeExplose ? timeExplose : timeAlive + delay;
  // Measured from the planting, so a late tick shortens the next wait: a tick due at 1.0 s but run
  // at 1.02 s waits 0.87 s for one due at 1.89 s.
  const double wait = std::max(0.0, plantedAt_ + nextAlive_ - scene().clock().time());
  timer = disposable.After(wait, [this] { Tick(); });
}

void TimerBombBullet::Tick() {
  timeAlive = nextAlive_;
  if (!animSprite.empty()) ShowFrame((sprId + 1) % static_cast<int>(animSprite.size()));
  if (timeAlive >= timeExplose)
    Explose();
  else
    ScheduleTick();
}

void TimerBombBullet::ShowFrame(int index) {
  sprId = index;
  if (engine::SpriteRenderer* sprite = icon.Get(); sprite && index < static_cast<int>(animSprite.size()))
    sprite->SetSprite(animSprite[static_cast<size_t>(index)]);
}

void TimerBombBullet::LateUpdate() {
  const Enemy* target = targetE.Get();
  if (target && target->IsAlive()) transform().SetPosition(target->transform().position());
}

void TimerBombBullet::Explose() {
  // Released first because the blast may kill the target, and its death event would call Explose
  // again.
  ReleaseTarget();
  ExploseBullet::Explose();
}

const Weapon* TimerBombBullet::Source() const { return bombWeapon.Get(); }

void TimerBombBullet::ReportHit(Enemy* e) {
  if (TimerBomb* weapon = bombWeapon.Get()) weapon->BombHit(e);
}

void TimerBombBullet::ReleaseTarget() {
  if (Enemy* target = targetE.Get()) target->OnEnemyDie.Remove(this);
  targetE = nullptr;
}

void TimerBombBullet::Despawn() {
  ReleaseTarget();
  ExploseBullet::Despawn();
}

void TimerBombBullet::OnDisable() {
  ReleaseTarget();
  ExploseBullet::OnDisable();
}

}  // namespace gorvo
