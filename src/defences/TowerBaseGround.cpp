#include "defences/TowerBaseGround.h"

#include "defences/Tower.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "util/Helper.h"

namespace gorvo {

void TowerBaseGround::InitTower(Tower& t) {
  currentTower = &t;
  t.transform().SetParent(&transform(), false);
  t.transform().SetLocalPosition({});
  t.SetSorting(Helper::GetSorting(transform().position()));
}

void TowerBaseGround::ClearTower() {
  Tower* tower = currentTower.Get();
  currentTower = nullptr;
  if (!tower) return;
  // Inactive first: the destroy waits for the end of the frame, the firing must not.
  tower->gameObject()->SetActive(false);
  scene().Destroy(tower->gameObject());
}

}  // namespace gorvo
