#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatScene.h"
#include "core/GamePlayManager.h"
#include "core/common/PrefabRegistry.h"
#include "data/DataManager.h"
#include "player/weapons/WeaponArm.h"
#include "player/weapons/WeaponHolder.h"
#include "player/weapons/WeaponRig.h"
#include "player/weapons/WeaponTemplates.h"

namespace gorvo::testing {

// A row of the test table; the stats a test does not set are those of a plain weapon.
inline WeaponDataConfig WeaponRow(int rank, std::string id, std::string cls, EWeaponMotion motion) {
  WeaponDataConfig c;
  c.rank = rank;
  c.ID = id;
  c.WeaponName = "weapon " + id;
  c.damage = 10.0f;
  c.attackSpeed = 2.0f;
  c.range = 500.0f;
  c.weaponClass = std::move(cls);
  c.motion = motion;
  c.sprite.sprite = "weapon_" + id;
  c.sprite.size = {0.8f, 0.4f};
  c.icon = "weapon_icon_" + id;
  c.weaponLenght = 0.8f;
  if (c.weaponClass != "MeleWeapon") {
    c.bullet.emplace();
    c.bullet->bulletClass = "WeaponBullet";
    c.bullet->sprite.sprite = "bullet_" + id;
    c.bullet->speed = 10.0f;
  }
  return c;
}

// The combat scene with what the weapons reach: a data registry holding a three-rank weapon
// table (a knife, a pistol, a bow) and the catalogue's hand flash, the run controller with a
// run, and the player with its six arms at the origin. The weapon templates are registered.
class WeaponScene : public CombatScene {
 protected:
  static constexpr const char* kFlashKey = "FxReceiveGun";
  static constexpr const char* kBloodKey = "FxHitBlood";

  void SetUp() override {
    CombatScene::SetUp();
    DataTables tables;
    tables.dataWeapon.dicWeapon[1] = WeaponRow(1, "knife", "MeleWeapon", EWeaponMotion::Thrust);
    tables.dataWeapon.dicWeapon[1].range = 150.0f;
    tables.dataWeapon.dicWeapon[2] = WeaponRow(2, "pistol", "GunWeapon", EWeaponMotion::Shot);
    tables.dataWeapon.dicWeapon[3] = WeaponRow(3, "bow", "BowWeapon", EWeaponMotion::Shot);
    tables.dataSprite.fxReceiveGun = kFlashKey;
    tables.dataSprite.fxHitBlood = kBloodKey;
    Adjust(tables);
    data = scene.CreateObject("DataManager")->AddComponent<DataManager>();
    data->SetTables(std::move(tables));
    PrefabRegistry::Register(kFlashKey, EffectPrefab(kFlashKey));
    PrefabRegistry::Register(kBloodKey, EffectPrefab(kBloodKey));
    RegisterWeaponTemplates(data->dataWeapon);

    run = scene.CreateObject("GamePlayManager")->AddComponent<GamePlayManager>();
    ASSERT_TRUE(run->LoadData("{}"));
    player = AddPlayer({0.0f, 0.0f});
    holder = WeaponRig::Build(*player);
  }
  void TearDown() override { PrefabRegistry::Clear(); }

  // Changes to the table before it is published.
  virtual void Adjust(DataTables& /*tables*/) {}

  void SetUpgrades(int bought, int picked = 0) {
    run->IngameData()->dicShopItemBought[EShopEndWaveItemType::Gun_Upgrade] = bought;
    run->IngameData()->dicFieldItem[EItemInGame::Weapon] = picked;
  }

  WeaponArm* Arm(int hand) const { return holder->lstArm[static_cast<size_t>(hand)].Get(); }
  Weapon* WeaponOf(int hand) const { return Arm(hand)->EquipedWeapon(); }
  // The rank of the hand's weapon (0 when empty), read back from its name.
  int RankOf(int hand) const {
    const Weapon* w = WeaponOf(hand);
    if (!w) return 0;
    for (const auto& [rank, row] : data->dataWeapon.dicWeapon)
      if (row.WeaponName == w->WeaponName) return rank;
    return -1;
  }

  void Run(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) scene.Tick(1.0 / 60.0);
  }

  DataManager* data = nullptr;
  GamePlayManager* run = nullptr;
  Player* player = nullptr;
  WeaponHolder* holder = nullptr;
};

}  // namespace gorvo::testing
