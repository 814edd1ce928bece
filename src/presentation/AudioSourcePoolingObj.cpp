#include "presentation/AudioSourcePoolingObj.h"

#include "engine/scene/Scene.h"
#include "presentation/SoundManager.h"

namespace gorvo {

void AudioSourcePoolingObj::Awake() {
  audioSource = GetComponent<engine::AudioSource>();
  disposable.Bind(scene().timers());
}

void AudioSourcePoolingObj::OnSpawn() {
  spawned_ = true;
  gameObject()->SetActive(true);
}

void AudioSourcePoolingObj::Despawn() {
  if (!spawned_) return;
  spawned_ = false;
  if (SoundManager* sound = SoundManager::Instance()) sound->OnSourceReturned(*this);
  currentClipPlaying.clear();
  Reset();
  gameObject()->SetActive(false);
}

void AudioSourcePoolingObj::OnDisable() { Reset(); }

void AudioSourcePoolingObj::Reset() {
  disposable.Dispose();
  StopAllRoutines();
  scene().tweens().KillTarget(*gameObject());
  if (audioSource) audioSource->Stop();
}

}  // namespace gorvo
