/*
 * Raises and puts away the defended side from the run record. StartWave restores the Capital, then
 * empties the tower slots and barriers before filling them again, so nothing from the day before
 * mixes with the new state; EndWave clears them and takes the traps down. Empty scene references
 * are skipped. SetTower and UnSetTower change the record alone, so a new choice appears when
 * SpawnTower next reads it.
 */
#include "defences/BuildingManager.h"

#include <algorithm>
#include <cstddef>

#include "core/common/RunContext.h"
#include "core/common/RunInProgress.h"
#include "core/records/IngameData.h"
#include "data/DataManager.h"
#include "defences/Barrier.h"
#include "defences/BuildingHPBar.h"
#include "defences/Capital.h"
#include "defences/TowerSlots.h"
#include "defences/Trap.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace gorvo {
namespace {

// What the run has bought, within what the scene holds: the shop keeps the counts inside the
// scene's lists, so a larger count comes from an edited save.
size_t Usable(int bought, size_t inScene, const char* what) {
  // A negative count becomes 0 before the cast, because -1 as a size_t would be huge. With 3 in
  // the scene, 5 bought logs the warning and gives 3.
  const size_t wanted = static_cast<size_t>(std::max(bought, 0));
  if (wanted > inScene) engine::Log::Warning("{} {} bought, but the field has {}", wanted, what, inScene);
  return std::min(wanted, inScene);
}

}  // namespace

void BuildingManager::StartWave(IngameData& run, const IRunContext& context) {
  InitCapital(run, context);
  ClearTower();
  ClearBarrier();
  SpawnTower(run);
  ActiveBarrier(run, context);
  ActiveTrap(run, context);
}

void BuildingManager::EndWave() {
  ClearTrap();
  ClearTower();
  ClearBarrier();
  if (Capital* theCapital = capital.Get()) theCapital->HideWarning();
}

void BuildingManager::EndGame() {
  EndWave();
  if (Capital* theCapital = capital.Get()) {
    if (BuildingHPBar* bar = theCapital->hpBar.Get()) bar->Despawn();
    // With the record pointer null, Capital::TakeDamage returns at once, so a late hit cannot
    // reach a record that is gone.
    theCapital->ReleaseRecord();
  }
}

void BuildingManager::InitCapital(IngameData& run, const IRunContext& context) {
  Capital* theCapital = capital.Get();
  if (!theCapital) return;
  if (!run.capitalConfig) {
    // A new run makes the record; a save without one gets a Capital at full strength.
    engine::Log::Warning("the run record has no Capital; it stands at full hit points");
    run.capitalConfig = BuildingConfig(EBuildingType::Capital, &run, context);
  }
  theCapital->InitBuilding(*run.capitalConfig, run, context);
}

void BuildingManager::ClearTower() {
  if (TowerSlots* slots = TowerSlots::Instance()) slots->ClearTower();
}

void BuildingManager::ClearBarrier() {
  for (const engine::Ref<Barrier>& ref : lstBarrier)
    if (Barrier* barrier = ref.Get()) {
      barrier->DeactiveBuilding();
      // The rubble is an object of its own, not a child of the barrier, so it has to be hidden
      // separately.
      barrier->ShowRubble(false);
    }
}

void BuildingManager::ClearTrap() {
  for (const engine::Ref<Trap>& ref : lstTrap)
    if (Trap* trap = ref.Get()) trap->DeactiveTrap();
}

void BuildingManager::SpawnTower(const IngameData& run) {
  const TowerSlots* slots = TowerSlots::Instance();
  if (!slots) return;
  for (int slot = 0; slot < slots->SlotCount(); ++slot) {
    // The record counts slots from 1, so index 0 looks up key 1. A slot with no entry becomes
    // None, which the overload below skips, leaving the slot as ClearTower left it.
    const auto placed = run.dicUsedTower.find(slot + 1);
    SpawnTower(slot, placed == run.dicUsedTower.end() ? ETowerType::None : placed->second, run);
  }
}

void BuildingManager::SpawnTower(int slot, ETowerType type, const IngameData& run) {
  TowerSlots* slots = TowerSlots::Instance();
  if (type == ETowerType::None || !slots) return;
  slots->SpawnTower(slot, type, run.GetTowerLevel(type));
}

void BuildingManager::ActiveBarrier(IngameData& run, const IRunContext& context) {
  barriersBought_ = run.Bought(EShopEndWaveItemType::Unlock_Barrier);
  size_t standing = Usable(barriersBought_, lstBarrier.size(), "barriers");
  // The lowest of three numbers wins: with 4 bought, 3 in the scene and 2 records, standing goes
  // from 3 to 2. The loop indexes both lists with i, so it must not pass the end of either.
  if (standing > run.barrierConfigs.size()) {
    engine::Log::Warning("{} barriers bought, but the run record holds {}; the others are not built", standing,
                         run.barrierConfigs.size());
    standing = run.barrierConfigs.size();
  }
  for (size_t i = 0; i < standing; ++i)
    if (Barrier* barrier = lstBarrier[i].Get()) barrier->InitBuilding(run.barrierConfigs[i], run, context);
}

void BuildingManager::ActiveTrap(const IngameData& run, const IRunContext& context) {
  const DataManager* data = DataManager::Instance();
  if (!data) {
    engine::Log::Error("ActiveTrap: no data registry, the traps stay down");
    return;
  }
  // Damage is worked out once for all traps, so an upgrade bought later counts from the next call.
  // A table value of 10 with a factor of 1.5 gives 15.
  const DataTower& table = data->dataTower;
  // A strike of the player's side: the profile's damage upgrade counts, as for weapons and towers.
  const float damage = table.GetTrapDamge(run.Bought(EShopEndWaveItemType::Upgrade_Trap)) * context.GlobalDmgUpgrade();
  const size_t active = Usable(run.Bought(EShopEndWaveItemType::Unlock_Trap), lstTrap.size(), "traps");
  for (size_t i = 0; i < active; ++i)
    if (Trap* trap = lstTrap[i].Get()) trap->ActiveTrap(damage, table.trapInterval);
}

void BuildingManager::SetTower(ETowerType type, int slot) {
  RunInProgress* run = RunInProgress::Instance();
  if (gorvo::IngameData* record = run ? run->IngameData() : nullptr)
    record->SetTower(type, slot);
  else
    engine::Log::Error("SetTower: no run in progress");
}

void BuildingManager::UnSetTower(int slot) {
  RunInProgress* run = RunInProgress::Instance();
  if (gorvo::IngameData* record = run ? run->IngameData() : nullptr)
    record->UnSetTower(slot);
  else
    engine::Log::Error("UnSetTower: no run in progress");
}

float BuildingManager::HighestBarrierY() const {
  // The first living barrier from the end wins, so the answer rests on list order, not on
  // comparing heights. The count is 0 until ActiveBarrier has run, which leaves the Capital's
  // line.
  if (barriersBought_ > 0)
    for (size_t i = lstBarrier.size(); i-- > 0;)
      if (const Barrier* barrier = lstBarrier[i].Get(); barrier && barrier->IsAlive())
        return barrier->transform().position().y;
  const Capital* theCapital = capital.Get();
  // With no living barrier the line lies one unit above the Capital's point: at y -3 it is -2.
  return theCapital ? theCapital->transform().position().y + 1.0f : kNoLine;
}

float BuildingManager::CapitalY() const {
  const Capital* theCapital = capital.Get();
  return theCapital ? theCapital->transform().position().y : kNoLine;
}

}  // namespace gorvo
