#pragma once

#include <string>
#include <vector>

#include "combat/pooling/PoolingObject.h"
#include "engine/base/Color.h"
#include "engine/events/Event.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace gorvo::engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace gorvo::engine

namespace gorvo {

// Every short visual of a battle: a pooled object that plays its frames, its particles or
// nothing, and goes back to its pool when done (after a fade when `fadeDie`). Which of these it
// does is fixed by its template; all its timing runs on scaled time in `disposable`, so pausing
// the game freezes it and despawning cancels it.
class AnimationEffect : public PoolingObject {
 public:
  bool useAnimator = false;  // plays `spriteSet` on `spr`
  bool autoDespawn = false;  // without frames: despawns after `timeDespawn`
  float timeDespawn = 0.0f;  // seconds
  bool loopAnim = false;     // frames (or particles) loop; the owner despawns the effect
  bool fadeDie = false;      // the sprite fades to 0.2 alpha before the effect despawns
  float timeStay = 1.0f;     // seconds the last frame holds before fading
  float timefade = 1.0f;     // fade seconds
  engine::Ref<engine::SpriteRenderer> spr;
  std::vector<std::string> spriteSet;  // sprite names
  float playTime = 0.0f;               // seconds for one pass through spriteSet
  engine::Ref<engine::ParticleEmitter> particles;
  bool OnPool = false;  // resting in the pool
  // Raised by Despawn before the effect leaves; subscribers are dropped right after, so none
  // survives into the effect's next use.
  engine::Event<AnimationEffect*> OnDespawn;
  int spId = -1;  // frame shown, -1 before the first tick

  // Sets playTime and restarts the effect.
  void SetPlayTime(float seconds);

  void OnSpawn() override;
  void PlayFx();
  // Cancels the timers; back on frame 0, and any fade stopped.
  void Stop();
  virtual void FadeDie();
  void Despawn() override;
  void SetFlipX(bool flip);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void PlayAnim();
  void ShowFrame(int index);
  void StartFade();

  engine::Color restColor_ = engine::Color::White();  // the template's tint, restored opaque on spawn
  engine::TweenId fade_;
  bool despawnOnParticleStop_ = false;
};

}  // namespace gorvo
