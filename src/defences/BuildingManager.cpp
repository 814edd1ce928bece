#include "defences/BuildingManager.h"

#include <limits>

#include "core/GamePlayManager.h"
#include "core/IngameData.h"

namespace gorvo {

float BuildingManager::HighestBarrierY() const {
  const GamePlayManager* run = GamePlayManager::Instance();
  const IngameData* record = run ? run->IngameData() : nullptr;
  const int bought = record ? record->Bought(EShopEndWaveItemType::Unlock_Barrier) : 0;
  if (bought > 0)
    for (size_t i = lstBarrier.size(); i-- > 0;)
      if (const Building* barrier = lstBarrier[i].Get(); barrier && barrier->IsAlive())
        return barrier->transform().position().y;
  const Building* theCapital = capital.Get();
  return theCapital ? theCapital->transform().position().y + 1.0f : std::numeric_limits<float>::lowest();
}

}  // namespace gorvo
