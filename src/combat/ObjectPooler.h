#pragma once

#include "core/EItemInGame.h"
#include "core/StaticInstance.h"
#include <vector>

#include "engine/base/Vector.h"

namespace gorvo {

// The single object pool. The day flow drives it: set-up at start-up, per-frame update of the
// field pickups, end-of-day clean-up and clearing on the way home; pooling itself comes with
// the combat services.
class ObjectPooler : public StaticInstance<ObjectPooler> {
 public:
  void Init() { ++inits_; }
  void OnUpdate(float /*dt*/) { ++updates_; }
  void EndDay() { ++daysEnded_; }
  void ClearAll() {
    ++clears_;
    lstCoin_.clear();
    listItemInGames_.clear();
  }
  struct FieldCoin {
    engine::Vec3 position;
    int value;
  };
  // Places one coin pickup carrying `value` coins on the field.
  void SpawnCoin(engine::Vec3 position, int value) { lstCoin_.push_back({position, value}); }
  const std::vector<FieldCoin>& lstCoin() const { return lstCoin_; }

  struct FieldItem {
    EItemInGame type;
    engine::Vec3 position;
  };
  // Places an upgrade pickup, a field weapon or a field chest.
  void SpawnItem(EItemInGame type, engine::Vec3 position) { listItemInGames_.push_back({type, position}); }
  const std::vector<FieldItem>& listItemInGames() const { return listItemInGames_; }

  int inits() const { return inits_; }
  int updates() const { return updates_; }
  int daysEnded() const { return daysEnded_; }
  int clears() const { return clears_; }

 private:
  int inits_ = 0;
  int updates_ = 0;
  int daysEnded_ = 0;
  int clears_ = 0;
  std::vector<FieldCoin> lstCoin_;
  std::vector<FieldItem> listItemInGames_;
};

}  // namespace gorvo
