#pragma once

#include "combat/pooling/PoolingObject.h"
#include "engine/scene/Prefab.h"
#include "presentation/EffectSource.h"

namespace gorvo {

// The pooled effect source: the AudioSource on the same object, played by the sound service.
// Clearing the pools returns it like any pooled object, which silences it.
class AudioSourcePoolingObj : public PoolingObject, public EffectSource {
 public:
  engine::TimerGroup& timers() override { return disposable; }
  void Despawn() override;

 protected:
  void Awake() override;
};

// The plain effect source template: an object with an AudioSource and an AudioSourcePoolingObj,
// pooled under the key "AudioSource". Whoever builds the scene hands it to the sound service.
engine::Prefab AudioSourceTemplate();

}  // namespace gorvo
