/*
 * Plays the hero's idle, run and attack clips, mirrors its sprite and carries the player's arm
 * root along with the visual. SetMove and SetIdle switch runing, which decides whether an attack
 * event may show the strike and whether the finished strike falls back to idle. The event
 * subscription lasts while the component is enabled; the clip listener lasts from Start to
 * OnDestroy.
 */
#include "player/CharacterVisual.h"

#include "core/common/Constant.h"
#include "engine/render/FrameAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "util/Helper.h"

namespace gorvo {

void CharacterVisual::Start() {
  ShowFakeWeapon();
  if (engine::FrameAnimator* clips = anim.Get()) {
    clips->OnComplete.Add(this, [this](std::string_view clip) { OnClipDone(clip); });
    clips->Play(kIdleClip);  // the animator's first state
  }
}

void CharacterVisual::OnEnable() {
  scene().events().Subscribe(Constant::ON_PERFORM_ATTACK, this, [this] { OnAttack(); });
}

void CharacterVisual::OnDisable() { scene().events().UnsubscribeAll(this); }

void CharacterVisual::OnDestroy() {
  if (engine::FrameAnimator* clips = anim.Get()) clips->OnComplete.Remove(this);
}

void CharacterVisual::ShowFakeWeapon() {
  if (engine::SpriteRenderer* sprite = icon.Get()) sprite->SetFlipX(false);
}

void CharacterVisual::SetIdle() {
  // Repeated calls while standing stop here, so they do not cut off a strike that is still
  // playing.
  if (!runing) return;
  runing = false;
  if (engine::FrameAnimator* clips = anim.Get()) clips->Play(kIdleClip);
}

void CharacterVisual::SetMove(bool right) {
  // Only the clip start is guarded; the turn below is applied on each call, so the hero can change
  // sides in mid-run.
  if (!runing) {
    runing = true;
    if (engine::FrameAnimator* clips = anim.Get()) clips->Play(kRunClip);
  }
  SetTurn(right);
}

void CharacterVisual::SetTurn(bool right) {
  if (engine::SpriteRenderer* sprite = icon.Get()) sprite->SetFlipX(right);
}

void CharacterVisual::SetSorting() {
  const Player* player = Player::Instance();
  engine::SpriteRenderer* sprite = icon.Get();
  if (player && sprite) sprite->SetSortingOrder(Helper::GetSorting(player->transform().position()));
}

void CharacterVisual::Update() {
  const Player* player = Player::Instance();
  const engine::GameObject* from = armRoot.Get();
  engine::GameObject* arms = player ? player->armRoot.Get() : nullptr;
  // Written in world space every frame, because the arm root is not a child of this visual.
  if (from && arms) arms->transform().SetPosition(from->transform().position() + engine::Vec3{0.0f, kArmLift, 0.0f});
}

void CharacterVisual::OnAttack() {
  engine::FrameAnimator* clips = anim.Get();
  // A strike already under way is left to finish rather than restarted, and walking keeps the run
  // clip.
  if (!clips || runing || clips->IsPlaying(kAttackClip) || !clips->HasClip(kAttackClip)) return;
  clips->Play(kAttackClip);
}

void CharacterVisual::OnClipDone(std::string_view clip) {
  engine::FrameAnimator* clips = anim.Get();
  // If walking began in the meantime, the run clip must not be replaced by idle.
  if (clips && clip == kAttackClip && !runing) clips->Play(kIdleClip);
}

}  // namespace gorvo
