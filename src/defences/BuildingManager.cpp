#include "defences/BuildingManager.h"

#include "core/records/IngameData.h"

namespace gorvo {

void BuildingManager::StartWave(const DayPlan&, const IngameData& run) {
  barriersBought_ = run.Bought(EShopEndWaveItemType::Unlock_Barrier);
  ++daysStarted_;
}

float BuildingManager::HighestBarrierY() const {
  if (barriersBought_ > 0)
    for (size_t i = lstBarrier.size(); i-- > 0;)
      if (const Building* barrier = lstBarrier[i].Get(); barrier && barrier->IsAlive())
        return barrier->transform().position().y;
  const Building* theCapital = capital.Get();
  return theCapital ? theCapital->transform().position().y + 1.0f : kNoLine;
}

float BuildingManager::CapitalY() const {
  const Building* theCapital = capital.Get();
  return theCapital ? theCapital->transform().position().y : kNoLine;
}

}  // namespace gorvo
