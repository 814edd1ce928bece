#pragma once

#include <string>
#include <vector>

#include "combat/pooling/FieldPickup.h"
#include "core/common/EItemInGame.h"
#include "engine/base/Vector.h"
#include "engine/events/Event.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace gorvo::engine {
class CircleCollider2D;
class SpriteRenderer;
}  // namespace gorvo::engine

namespace gorvo {

class AnimationEffect;

// A pickup on the field: a coin, a weapon or boost drop, or the boss chest. It lies there
// (bobbing over its marker, unless a coin) until the player comes within AbsorbRange while it is
// on screen, or touches it, or the day ends; then it flies to the player, speeding up, and one
// frame after it arrives its reward is announced (Constant::ITEM_ARRIVED), exactly once, and it
// despawns. While on the field it sits in one of the pooler's pickup lists, which call OnUpdate
// every frame and Recevied at the day's end.
class IngameObject : public FieldPickup {
 public:
  EItemInGame type = EItemInGame::Coin;
  int value = 0;  // coins for a coin, 1 for the other kinds
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::CircleCollider2D> _collider;  // trigger the player touches
  bool reviced = false;                             // collected: flying to the player
  engine::Ref<AnimationEffect> fxItem;              // marker under a non-coin pickup, while lying
  engine::TweenId idleTween;                        // the bobbing
  float reviceSpeed = 0.0f;                         // world units per second
  bool revicedFrame = false;                        // reached the player; handed over next update
  bool runAnim = false;                             // the icon cycles through spriteSet
  std::vector<std::string> spriteSet;
  float animPlayTime = 0.0f;  // seconds per cycle
  int spId = 0;
  // Raised when the reward is handed over; cleared, unraised, by any other despawn.
  engine::Event<IngameObject*> OnReceived;
  // Raised by every despawn, handed over or not (broken chest, cleared pools), then cleared.
  engine::Event<IngameObject*> OnDespawn;

  void AddValue(int val) override { value += val; }
  // The picture and its draw order.
  void SetSprite(const std::string& sprite, int order);
  // Bobbing and the marker for every kind but coins; the spawn helpers call it once the pickup
  // is placed.
  void CheckType();
  void OnUpdate(float t) override;
  // Starts the flight; a second call does nothing. `fly` is unused.
  void Recevied(bool fly) override;
  // The player's position; where the pickup stands when there is no player.
  engine::Vec3 targetPos() const;

  void OnSpawn() override;
  void Despawn() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void PlayAnim();
  void StopIdle();
  void DropMarker();
  void HandOver();

  engine::Vec3 iconRest_;  // the icon's authored local position, where bobbing starts
};

}  // namespace gorvo
