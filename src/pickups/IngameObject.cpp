/*
 * Runs a field pickup from spawn to hand-over. OnSpawn resets the state a previous use left
 * behind, and CheckType adds the bobbing and marker once the pickup is placed. OnUpdate waits for
 * the player to come into range, and Recevied, reached from there, from a touch or from outside,
 * switches it to flight by setting `reviced`. In flight OnUpdate moves it until it arrives, then
 * HandOver announces the reward and despawns it. Each way out passes through Despawn, which ends
 * the tween, marker and subscriptions.
 */
#include "pickups/IngameObject.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "combat/DamageContract.h"
#include "combat/SpawnHelpers.h"
#include "combat/pooling/ObjectPooler.h"
#include "core/common/Constant.h"
#include "core/common/ItemArrival.h"
#include "core/common/PrefabRegistry.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "pickups/AnimationEffect.h"
#include "pickups/SpriteCatalogue.h"

namespace gorvo {
namespace {

constexpr float kBobHeight = 0.15f;  // world units along the pickup's up axis
constexpr float kBobSeconds = 0.3f;  // each way
constexpr int kBobLoops = 1000;

}  // namespace

void IngameObject::Awake() {
  PoolingObject::Awake();
  if (const engine::SpriteRenderer* picture = icon.Get()) iconRest_ = picture->transform().localPosition();
}

void IngameObject::OnSpawn() {
  reviced = false;
  revicedFrame = false;
  // The flight raises this speed, so a reused pickup has to start from the base value again.
  reviceSpeed = SpriteCatalogue().itemFlySpeed;
  // Killing the bob does not put the icon back, so it may still be off its rest position.
  if (engine::SpriteRenderer* picture = icon.Get()) picture->transform().SetLocalPosition(iconRest_);
  if (runAnim && !spriteSet.empty() && animPlayTime > 0.0f) {
    spId = -1;
    if (engine::SpriteRenderer* picture = icon.Get()) picture->SetSprite(spriteSet.front());
    disposable.Dispose();
    disposable.Every(animPlayTime / static_cast<float>(spriteSet.size()), [this] { PlayAnim(); });
  }
}

void IngameObject::PlayAnim() {
  const int frames = static_cast<int>(spriteSet.size());
  if (spId < 0) {
    // The first step picks a phase from where the pickup lies (it is placed by now), so coins
    // dropped together do not turn in step; no random draw, so gameplay draws stay as they are.
    const engine::Vec3 p = transform().position();
    // With four frames, a pickup at (2, 1) gives floor(7.9) = 7 and starts on frame 3. The
    // absolute value keeps the index from going negative left of or below the origin.
    spId = static_cast<int>(std::fabs(std::floor(p.x * 3.1f + p.y * 1.7f))) % frames;
  } else {
    spId = spId + 1 < frames ? spId + 1 : 0;
  }
  if (engine::SpriteRenderer* picture = icon.Get()) picture->SetSprite(spriteSet[static_cast<size_t>(spId)]);
}

void IngameObject::SetSprite(const std::string& sprite, int order) {
  if (engine::SpriteRenderer* picture = icon.Get()) {
    picture->SetSprite(sprite);
    picture->SetSortingOrder(order);
  }
}

void IngameObject::CheckType() {
  if (type == EItemInGame::Coin) return;
  if (engine::SpriteRenderer* picture = icon.Get())
    idleTween = scene()
                    .tweens()
                    .LocalMove(*picture->gameObject(), iconRest_ + engine::Vec3(0.0f, kBobHeight, 0.0f), kBobSeconds)
                    .SetEase(engine::Ease::InOutQuad)
                    .SetLoops(kBobLoops, engine::LoopType::Yoyo);
  const std::string& markerKey = SpriteCatalogue().fxItem;
  if (markerKey.empty()) return;
  const engine::Prefab* marker = PrefabRegistry::Find(markerKey);
  if (!marker) {
    engine::Log::Error("IngameObject: no template registered under '{}' for the pickup marker", markerKey);
    return;
  }
  // A repeated call would otherwise lose track of the earlier marker and leave it on the field.
  DropMarker();
  AnimationEffect* fx = Helper::SpawnEffect<AnimationEffect>(*marker, transform().position(), nullptr, 1.0f);
  if (!fx) return;
  fxItem = fx;
  // Someone else may return the marker (a pool clean-up); then it is no longer ours to return.
  fx->OnDespawn.Add(this, [self = engine::Ref<IngameObject>(this)](AnimationEffect*) {
    if (IngameObject* item = self.Get()) item->fxItem.Reset();
  });
}

engine::Vec3 IngameObject::targetPos() const {
  const PlayerUnit* player = PlayerUnit::Instance();
  return player ? player->transform().position() : transform().position();
}

void IngameObject::OnUpdate(float t) {
  const engine::Vec3 here = transform().position();
  const bool onScreen = Helper::IsInScreen(here);
  if (engine::SpriteRenderer* picture = icon.Get(); picture && picture->enabled() != onScreen)
    picture->SetEnabled(onScreen);
  const PlayerUnit* player = PlayerUnit::Instance();
  if (!player) return;  // nobody to fly to or be absorbed by
  const engine::Vec3 target = targetPos();
  const engine::Vec2 d = (target - here).xy();
  const float q = d.SqrMagnitude();
  if (reviced) {
    if (revicedFrame) {
      HandOver();
      return;
    }
    const float step = reviceSpeed * t;
    // Squares are compared, so no root is needed for the test. At speed 10 and t = 0.02 the step
    // is 0.2: a pickup 0.15 away lands exactly on the player instead of overshooting. Its own z is
    // kept.
    if (step > 0.0f && q <= step * step) {
      transform().SetPosition({target.x, target.y, here.z});
      revicedFrame = true;
    } else if (q > 0.0f) {
      transform().SetPosition(here + engine::Vec3(d * (step / std::sqrt(q))));
    }
    // Raised after the move, so the increase first counts in the next update.
    reviceSpeed += SpriteCatalogue().itemFlySpeedIncrease * t;
    return;
  }
  // The range test applies only on screen; a touch or an outside call to Recevied starts the
  // flight regardless.
  if (onScreen && q <= player->AbsorbRange * player->AbsorbRange) Recevied(false);
}

void IngameObject::HandOver() {
  scene().events().Emit(Constant::ITEM_ARRIVED, std::any(ItemArrival{type, value}));
  // Must precede Despawn, which clears OnReceived without raising it.
  OnReceived.Raise(this);
  Despawn();
}

void IngameObject::Recevied(bool /*fly*/) {
  if (reviced) return;
  StopIdle();
  reviced = true;
  DropMarker();
}

void IngameObject::OnTriggerEnter2D(engine::Collider2D& /*other*/) { Recevied(false); }

void IngameObject::StopIdle() {
  if (idleTween.IsNull()) return;
  scene().tweens().Kill(idleTween);
  idleTween = {};
}

void IngameObject::DropMarker() {
  AnimationEffect* fx = fxItem.Get();
  // Cleared before the marker despawns, because its OnDespawn handler from CheckType comes back to
  // this same field.
  fxItem.Reset();
  if (fx && !fx->InFreeList()) fx->Despawn();
}

void IngameObject::Despawn() {
  StopIdle();
  // A pickup that leaves uncollected (a broken chest, cleared pools) takes its marker along.
  DropMarker();
  // Only coins are taken out of a pooler list here; the entry must go before the object returns to
  // its pool.
  if (ObjectPooler* pooler = ObjectPooler::Instance(); pooler && type == EItemInGame::Coin)
    std::erase(pooler->lstCoin, engine::Ref<FieldPickup>(this));
  OnReceived.Clear();
  OnDespawn.Raise(this);
  OnDespawn.Clear();
  PoolingObject::Despawn();
}

void IngameObject::OnDisable() {
  PoolingObject::OnDisable();
  StopIdle();
}

}  // namespace gorvo
