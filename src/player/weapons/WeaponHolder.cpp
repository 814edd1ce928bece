#include "player/weapons/WeaponHolder.h"

#include <algorithm>

#include "combat/SpawnHelpers.h"
#include "core/common/Constant.h"
#include "core/common/EItemInGame.h"
#include "core/common/EShopEndWaveItemType.h"
#include "core/common/RunInProgress.h"
#include "core/records/IngameData.h"
#include "data/DataManager.h"
#include "player/weapons/Weapon.h"
#include "player/weapons/WeaponArm.h"
#include "presentation/SoundManager.h"

namespace gorvo {
namespace {

constexpr int kHands = Constant::MAX_HAND_ACTIVE;

// Every weapon gained, bought at the end of a day or picked up in the field, is one rank of
// one hand.
int WeaponUpgrades() {
  RunInProgress* run = RunInProgress::Instance();
  const IngameData* record = run ? run->IngameData() : nullptr;
  if (!record) return 0;
  return record->Bought(EShopEndWaveItemType::Gun_Upgrade) + record->Collected(EItemInGame::Weapon);
}

}  // namespace

int WeaponHolder::RankOfHand(int hand, int upgrades, int ranks) {
  const int total = std::clamp(upgrades, 0, kHands * std::max(ranks, 0));
  return total / kHands + (hand < total % kHands ? 1 : 0);
}

void WeaponHolder::InitWeapon() {
  ClearWeapon();
  const DataManager* data = DataManager::Instance();
  if (!data) return;
  const int ranks = data->dataWeapon.Count();
  // A saved run may hold more upgrades than the table has ranks: the hands stop at the top one.
  const int total = std::clamp(WeaponUpgrades(), 0, kHands * ranks);
  for (int i = 0; i < static_cast<int>(lstArm.size()); ++i) {
    WeaponArm* arm = lstArm[static_cast<size_t>(i)].Get();
    const WeaponDataConfig* config = data->dataWeapon.GetDataConfig(RankOfHand(i, total, ranks));
    if (arm && config) arm->SetWeapon(*config);
  }
  const int gained = std::min(total - lastUpgrade, kHands);
  if (gained > 0) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(sound->revicedSkillSfx, false);
    FlashHands(gained);
  }
  lastUpgrade = total;
}

void WeaponHolder::FlashHands(int n) {
  for (int k = 1; k <= n; ++k) {
    // The k-th upgrade after the last build went to hand (lastUpgrade + k - 1) mod 6.
    const int hand = (lastUpgrade + k - 1) % kHands;
    if (hand >= static_cast<int>(lstArm.size())) continue;
    const WeaponArm* arm = lstArm[static_cast<size_t>(hand)].Get();
    if (!arm) continue;
    const engine::GameObject* slot = arm->HandSlot.Get();
    Helper::PlayFxReceiveGun(slot ? slot->transform().position() : arm->transform().position());
  }
}

void WeaponHolder::ClearWeapon() {
  for (const engine::Ref<WeaponArm>& arm : lstArm)
    if (WeaponArm* a = arm.Get()) a->ClearWeapon();
}

void WeaponHolder::UpdateWeapon(int slot) {
  if (slot < 0 || slot >= static_cast<int>(lstArm.size())) return;
  if (WeaponArm* arm = lstArm[static_cast<size_t>(slot)].Get()) arm->ClearWeapon();
}

}  // namespace gorvo
