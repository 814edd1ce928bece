/*
 * Plays a pooled visual and returns it to the pool when it is over. PlayFx picks one mode in a
 * fixed priority: sprite frames, then a plain timer, then non-looping particles; with none of
 * these it starts no timer and the owner must despawn the effect. Timers share the single
 * `disposable`, so starting a new phase first disposes of the previous one. Frames run through
 * PlayAnim, which ends in a loop, a fade or Despawn.
 */
#include "pickups/AnimationEffect.h"

#include "engine/base/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "util/Helper.h"

namespace gorvo {
namespace {

constexpr float kFadedAlpha = 0.2f;
// A particle effect that does not loop is gone after this long, whatever its particles say.
constexpr double kParticleLifeSeconds = 1.0;

}  // namespace

void AnimationEffect::Awake() {
  PoolingObject::Awake();
  if (const engine::SpriteRenderer* sprite = spr.Get()) restColor_ = sprite->color();
  if (engine::ParticleEmitter* emitter = particles.Get())
    emitter->OnStopped.Add(this, [this] {
      // This subscription is made once in Awake and outlives each use, so the flag decides whether
      // a stop counts for the current one.
      if (despawnOnParticleStop_) Despawn();
    });
}

void AnimationEffect::SetPlayTime(float seconds) {
  playTime = seconds;
  PlayFx();
}

void AnimationEffect::OnSpawn() {
  OnPool = false;
  // An earlier fade leaves the sprite at low alpha, and Stop does not undo that.
  if (fadeDie)
    if (engine::SpriteRenderer* sprite = spr.Get()) sprite->SetColor(restColor_.WithAlpha(1.0f));
  PlayFx();
}

void AnimationEffect::PlayFx() {
  disposable.Dispose();
  despawnOnParticleStop_ = false;
  if (useAnimator) {
    if (engine::SpriteRenderer* sprite = spr.Get())
      sprite->SetSortingOrder(static_cast<int>(transform().position().y * -100.0f));
    if (playTime <= 0.0f || spriteSet.empty()) {
      engine::Log::Warning("{} frameRate Cannot lower than 0", gameObject()->name());
      return;
    }
    spId = -1;
    disposable.Every(playTime / static_cast<float>(spriteSet.size()), [this] { PlayAnim(); });
  } else if (autoDespawn) {
    disposable.After(timeDespawn, [this] { Despawn(); });
  } else if (particles && !loopAnim) {
    disposable.After(kParticleLifeSeconds, [this] { Despawn(); });
    despawnOnParticleStop_ = true;
  }
}

void AnimationEffect::PlayAnim() {
  if (engine::SpriteRenderer* sprite = spr.Get()) sprite->SetSortingOrder(Helper::GetSorting(transform().position()));
  // Counting from -1, the first tick shows frame 0. With three frames the fourth tick finds spId
  // at 3 and loops, fades or despawns, so the last frame also holds for a full interval.
  ++spId;
  if (spId < static_cast<int>(spriteSet.size())) {
    ShowFrame(spId);
  } else if (loopAnim) {
    spId = 0;
    ShowFrame(0);
  } else if (fadeDie) {
    FadeDie();
  } else {
    Despawn();
  }
}

void AnimationEffect::ShowFrame(int index) {
  if (engine::SpriteRenderer* sprite = spr.Get()) sprite->SetSprite(spriteSet[static_cast<size_t>(index)]);
}

void AnimationEffect::FadeDie() {
  // Ends the repeating frame tick, which would otherwise reach FadeDie again at its next run.
  disposable.Dispose();
  if (timeStay > 0.0f)
    disposable.After(timeStay, [this] { StartFade(); });
  else
    StartFade();
}

void AnimationEffect::StartFade() {
  engine::SpriteRenderer* sprite = spr.Get();
  if (!sprite) {
    Despawn();
    return;
  }
  // Owned by the object, so the pool's clean-up on despawn also ends it.
  fade_ = scene()
              .tweens()
              .Fade(
                  *gameObject(), [sprite] { return sprite->color(); }, kFadedAlpha, timefade,
                  [sprite](engine::Color c) { sprite->SetColor(c); })
              .OnComplete([this] { Despawn(); });
}

void AnimationEffect::Stop() {
  disposable.Dispose();
  despawnOnParticleStop_ = false;
  if (!spr) return;
  if (useAnimator && !spriteSet.empty()) ShowFrame(0);
  if (fadeDie) scene().tweens().Kill(fade_);
}

void AnimationEffect::Despawn() {
  OnDespawn.Raise(this);
  OnDespawn.Clear();
  Stop();
  PoolingObject::Despawn();
  OnPool = true;
}

void AnimationEffect::OnDisable() {
  PoolingObject::OnDisable();
  Stop();
}

void AnimationEffect::SetFlipX(bool flip) {
  if (engine::SpriteRenderer* sprite = spr.Get()) sprite->SetFlipX(flip);
}

}  // namespace gorvo
