/*
 * Build lays out the pads once, and SpawnTower later fills one slot at a time from a table row and
 * a registered template. Nothing is instantiated unless both are found. A new tower gets its data
 * first and is then handed to its slot, which parents it and sets its draw order.
 */
#include "defences/TowerSlotRow.h"

#include <string>

#include "core/common/Constant.h"
#include "core/common/PrefabRegistry.h"
#include "data/DataManager.h"
#include "defences/Tower.h"
#include "defences/TowerBaseGround.h"
#include "defences/TowerTemplates.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gorvo {
namespace {

constexpr int kPadOrder = 3;  // over the ground, under whatever lies on it

}  // namespace

void TowerSlotRow::ClearTower() {
  for (const engine::Ref<TowerBaseGround>& slot : lstTowerSlot)
    if (TowerBaseGround* ground = slot.Get()) ground->ClearTower();
}

void TowerSlotRow::SpawnTower(int slot, ETowerType type, int level) {
  if (type == ETowerType::None) return;
  if (slot < 0 || slot >= SlotCount()) {
    engine::Log::Error("Tower slot index {} is not one of the {} slots; no {}", slot, SlotCount(),
                       engine::EnumName(type));
    return;
  }
  TowerBaseGround* ground = lstTowerSlot[static_cast<size_t>(slot)].Get();
  if (!ground) return;
  // Clearing comes before the lookups, so a failed lookup leaves the slot empty, as the log line
  // below says.
  ground->ClearTower();
  const DataManager* data = DataManager::Instance();
  const TowerDataConfig* row = data ? data->dataTower.GetDataConfig(type, level) : nullptr;
  const engine::Prefab* prefab = PrefabRegistry::Find(TowerTemplateKey(type));
  if (!row || !prefab) {
    // Slots are logged counting from 1, so index 0 reads as slot 1. When both are missing, only
    // the row is named.
    engine::Log::Error("Tower {}: no {}; slot {} stays empty", engine::EnumName(type),
                       row ? "template registered" : "row in the tower table", slot + 1);
    return;
  }
  engine::GameObject* built = scene().Instantiate(*prefab, &ground->transform());
  Tower* tower = built ? built->GetComponent<Tower>() : nullptr;
  if (!tower) {
    scene().Destroy(built);
    return;
  }
  // InitTower copies the row into the tower, so the pointer into the table is needed only during
  // this call.
  tower->InitTower({row, level});
  ground->InitTower(*tower);
}

TowerSlotRow* TowerSlotRow::Build(engine::Scene& scene, const std::vector<engine::Vec2>& points) {
  engine::GameObject* root = scene.CreateObject("TowerSlots");
  auto* row = root->AddComponent<TowerSlotRow>();
  for (size_t i = 0; i < points.size(); ++i) {
    // Names count from 1 while the list counts from 0: the first point makes TowerSlot_1 at index
    // 0.
    engine::GameObject* o = scene.CreateObject("TowerSlot_" + std::to_string(i + 1), &root->transform());
    o->transform().SetPosition(points[i]);
    auto* pad = o->AddComponent<engine::SpriteRenderer>(kPadSprite, kPadSize);
    pad->SetSortingLayer(std::string(Constant::SORTING_LAYER_BackGround));
    pad->SetSortingOrder(kPadOrder);
    // The order of points decides the slot index, so reordering them moves towers to other pads.
    row->lstTowerSlot.emplace_back(o->AddComponent<TowerBaseGround>());
  }
  return row;
}

}  // namespace gorvo
