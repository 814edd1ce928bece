#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "combat/CombatScene.h"
#include "core/common/PrefabRegistry.h"
#include "data/DataManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "pickups/PickupTemplates.h"
#include "player/weapons/Weapon.h"
#include "player/weapons/WeaponArm.h"
#include "player/weapons/WeaponTemplates.h"

namespace gorvo::testing {

// The combat scene with the authored tables and effect templates, and the player at the origin
// with one arm, whose hand rests half a unit to its right. A weapon is built from a row of the
// authored weapon table, which a test may adjust first.
class SpecialWeaponScene : public CombatScene {
 protected:
  void SetUp() override {
    CombatScene::SetUp();
    data = scene.CreateObject("DataManager")->AddComponent<DataManager>();
    ASSERT_TRUE(data->Load(GORVO_SOURCE_DIR "/assets"));
    const engine::Result<void> templates = LoadPickupTemplates(GORVO_SOURCE_DIR "/assets", data->dataSprite);
    ASSERT_TRUE(templates) << templates.error();
    player = AddPlayer({0.0f, 0.0f});

    engine::GameObject* shoulder = scene.CreateObject("arm", &player->transform());
    shoulder->SetActive(false);  // the arm wakes with its hand given
    arm = shoulder->AddComponent<WeaponArm>();
    engine::GameObject* hand = scene.CreateObject("hand", &shoulder->transform());
    hand->transform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    arm->HandSlot = hand;
    shoulder->SetActive(true);
  }
  void TearDown() override { PrefabRegistry::Clear(); }

  // The authored row of the weapon `id`.
  WeaponDataConfig Row(std::string_view id) const {
    for (const auto& [rank, row] : data->dataWeapon.dicWeapon)
      if (row.ID == id) return row;
    ADD_FAILURE() << "no weapon " << id << " in the table";
    return {};
  }

  // The row's weapon in the arm's hand, as the holder equips it.
  template <typename T>
  T* Equip(const WeaponDataConfig& row) {
    PrefabRegistry::Register(WeaponTemplateKey(row), WeaponTemplate(row));
    arm->SetWeapon(row);
    T* weapon = dynamic_cast<T*>(arm->EquipedWeapon());
    EXPECT_NE(weapon, nullptr) << row.ID << " is no weapon of the expected class";
    return weapon;
  }

  // The weapons attack on their own only during play: out of it a test drives them itself.
  void HoldFire() { game->State = GameState::Pause; }

  // Enemies placed, the physics world reads them before the next query.
  void Sync() { scene.physics().SyncTransforms(); }

  void Run(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) scene.Tick(1.0 / 60.0);
  }

  // The colliders on layer "Enemy" within `radius` of `center`, in the physics world's order.
  std::vector<engine::GameObject*> ListedAround(engine::Vec2 center, float radius) {
    std::vector<engine::Collider2D*> hits;
    scene.physics().OverlapCircleAll(center, radius, Mask(Constant::LAYER_ENEMY), hits);
    std::vector<engine::GameObject*> out;
    for (engine::Collider2D* c : hits) out.push_back(c->gameObject());
    return out;
  }

  DataManager* data = nullptr;
  Player* player = nullptr;
  WeaponArm* arm = nullptr;
};

}  // namespace gorvo::testing
