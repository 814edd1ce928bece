/*
 * Ties a pooled object to its AudioSource and returns it to the pool in a fixed order.
 */
#include "presentation/AudioSourcePoolingObj.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "presentation/SoundManager.h"

namespace gorvo {

void AudioSourcePoolingObj::Awake() {
  PoolingObject::Awake();
  audioSource = GetComponent<engine::AudioSource>();
}

void AudioSourcePoolingObj::Despawn() {
  // Without this, a second call would report the same source to the service twice.
  if (InFreeList()) return;
  // Comes before the clear, while currentClipPlaying still tells the service which clip to count
  // down.
  if (SoundManager* sound = SoundManager::Instance()) sound->OnSourceReturned(*this);
  currentClipPlaying.clear();
  if (audioSource) audioSource->Stop();
  PoolingObject::Despawn();
}

engine::Prefab AudioSourceTemplate() {
  return {"AudioSource", [](engine::Scene& scene, engine::Transform* parent) {
            engine::GameObject* object = scene.CreateObject("AudioSource", parent);
            object->AddComponent<engine::AudioSource>();
            // Added after the AudioSource, which Awake looks up on the same object.
            object->AddComponent<AudioSourcePoolingObj>();
            return object;
          }};
}

}  // namespace gorvo
