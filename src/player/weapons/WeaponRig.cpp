/*
 * Builds the arm hierarchy and fills the holder's list. Each call adds another holder and another
 * set of arms, so it is meant to run once per player.
 */
#include "player/weapons/WeaponRig.h"

#include <iterator>
#include <string>

#include "core/common/Constant.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "player/weapons/Weapon.h"
#include "player/weapons/WeaponArm.h"
#include "player/weapons/WeaponHolder.h"

namespace gorvo {

// Build makes one arm per angle while WeaponHolder deals over MAX_HAND_ACTIVE, so the two counts
// must change together.
static_assert(std::size(WeaponRig::kAngles) == Constant::MAX_HAND_ACTIVE, "one angle per hand");

WeaponHolder* WeaponRig::Build(Player& player) {
  engine::Scene& scene = player.scene();
  engine::GameObject* root = player.armRoot.Get();
  // An existing root keeps its own position; kRingHeight applies only to one created here.
  if (!root) {
    root = scene.CreateObject("armRoot", &player.transform());
    root->transform().SetLocalPosition({0.0f, kRingHeight, 0.0f});
    player.armRoot = root;
  }
  auto* holder = player.gameObject()->AddComponent<WeaponHolder>();
  for (size_t i = 0; i < std::size(kAngles); ++i) {
    engine::GameObject* arm = scene.CreateObject("arm_" + std::to_string(i), &root->transform());
    // The hand's offset along x turns with its arm: at 180 degrees it ends up at (-0.75, 0) from
    // the root.
    arm->transform().SetLocalRotationZ(kAngles[i]);
    engine::GameObject* hand = scene.CreateObject(WeaponArm::kHandName, &arm->transform());
    hand->transform().SetLocalPosition({kArmRadius, 0.0f, 0.0f});
    auto* glove = hand->AddComponent<engine::SpriteRenderer>("hand", engine::Vec2{kHandSize, kHandSize});
    glove->SetSortingLayer(std::string(Constant::SORTING_LAYER_Bullet));
    // The place in lstArm is the hand number used for dealing, so the order of kAngles decides
    // which hand fills next: two upgrades arm 0 and 180 degrees.
    holder->lstArm.emplace_back(arm->AddComponent<WeaponArm>());
  }
  return holder;
}

}  // namespace gorvo
