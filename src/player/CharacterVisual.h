#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {
class FrameAnimator;
class GameObject;
class SpriteRenderer;
}  // namespace gorvo::engine

namespace gorvo {

// The hero's look: its sprite with the idle, run and attack clips (the art faces left, so it is
// mirrored while walking right), its draw order by height, and the point its weapon arms hang
// from.
class CharacterVisual : public engine::Component {
 public:
  static constexpr std::string_view kIdleClip = "Gorvo Main Idle";
  static constexpr std::string_view kRunClip = "Gorvo Main Run";
  static constexpr std::string_view kAttackClip = "Gorvo Main Attack";
  static constexpr float kArmLift = 0.25f;  // world units from armRoot up to the player's arm root

  engine::Ref<engine::GameObject> armRoot;  // reference point of the player's arm root
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::FrameAnimator> anim;
  bool runing = false;  // the run clip is playing

  // The display pose: unmirrored.
  void ShowFakeWeapon();
  // The idle clip, unless it already plays (it is not restarted).
  void SetIdle();
  // The run clip (started once); mirrored when `right`.
  void SetMove(bool right);
  void SetTurn(bool right);
  // Lower on the map draws in front.
  void SetSorting();

  // Before the weapons aim from the arm root.
  int ExecutionOrder() const override { return -50; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  // A weapon struck: the strike pose while standing, once through, then idle again.
  void OnAttack();
  void OnClipDone(std::string_view clip);
};

}  // namespace gorvo
