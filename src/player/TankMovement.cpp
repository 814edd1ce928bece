/*
 * Each physics step turns the joystick's state into a new hero position and drives the visual and
 * the animation to match. Init has to run before anything moves; after Stop, or outside the
 * Gameplay state, the step only puts the visual in its idle pose.
 */
#include "player/TankMovement.h"

#include "core/common/GameFlow.h"
#include "engine/scene/Scene.h"
#include "player/CharacterVisual.h"
#include "player/JoyEvents.h"
#include "player/Player.h"
#include "player/TankAnimation.h"
#include "presentation/MapController.h"

namespace gorvo {

float TankMovement::MoveSpeed() const {
  const Player* player = GetComponent<Player>();
  return player ? player->MoveSpeed : 0.0f;
}

void TankMovement::Init() {
  IsInitialize = true;
  // The control is made and registered once, so a later Init does not subscribe to the joystick
  // again.
  if (!moveControl) {
    moveControl = std::make_unique<MoveControl>();
    moveControl->RegisterJoyEvent(JoyEvents::Of(scene()));
  }
  scene().tweens().KillTarget(*gameObject());
}

void TankMovement::FixedUpdate() {
  const Player* player = GetComponent<Player>();
  CharacterVisual* visual = player ? player->currentVisual.Get() : nullptr;
  TankAnimation* animation = GetComponent<TankAnimation>();
  if (!IsInitialize || CurrentGameState() != GameState::Gameplay) {
    if (visual) visual->SetIdle();
    return;
  }
  if (IsMoving()) {
    const engine::Vec2 d = Direction();
    const float step = scene().clock().deltaTime() * MoveSpeed();
    engine::Vec3 position = transform().position() + engine::Vec3{d.x * step, d.y * step, 0.0f};
    // Clamped before it is applied, so the hero is not placed outside the bounds even for one
    // step.
    if (const MapController* map = MapController::Instance()) position = map->ClampInMap(position);
    transform().SetPosition(position);
    // A d.x of exactly 0, straight up or down, passes false.
    if (visual) visual->SetMove(d.x > 0.0f);
    if (animation) animation->Moving();
  } else {
    if (visual) visual->SetIdle();
    if (animation) animation->Idle();
  }
  if (visual) visual->SetSorting();
}

}  // namespace gorvo
