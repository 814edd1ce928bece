#pragma once

#include <string>
#include "combat/pooling/PoolingObject.h"
#include "engine/scene/Prefab.h"

namespace gorvo::engine {
class AudioSource;
}

namespace gorvo {

// The pooled effect source: the AudioSource on the same object, played by the sound service.
// Clearing the pools returns it like any pooled object, which silences it.
class AudioSourcePoolingObj : public PoolingObject {
 public:
  engine::AudioSource* audioSource = nullptr;  // on the same object
  std::string currentClipPlaying;              // the clip key the service counts for it; empty while free

  // Back to its pool: the sound stops and the service counts one live copy fewer. A second
  // call does nothing.
  void Despawn() override;

 protected:
  void Awake() override;
};

// The plain effect source template: an object with an AudioSource and an AudioSourcePoolingObj,
// pooled under the key "AudioSource". Whoever builds the scene hands it to the sound service.
engine::Prefab AudioSourceTemplate();

}  // namespace gorvo
