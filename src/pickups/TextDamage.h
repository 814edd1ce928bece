#pragma once

#include "combat/PoolingObject.h"
#include "core/ETextDamageType.h"

namespace gorvo {

// A number floating up over a unit (damage, heal, miss), spawned by Helper::ShowTextDamage and
// Helper::ShowTextMiss under the catalogue's text parent. Its styling and lifetime come with the
// effects; the spawn helpers need only these entry points.
class TextDamage : public PoolingObject {
 public:
  virtual void InitText(float /*value*/, ETextDamageType /*dmgType*/) {}
  virtual void InitMiss() {}
};

}  // namespace gorvo
