/*
 * Each SceneContext holds a slot with its own silent backend and a plain pointer that wins while
 * it is set; the slot does not delete what the pointer names.
 */
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace gorvo::engine {
namespace {

struct BackendSlot {
  SilentAudioBackend silent;
  IAudioBackend* backend = nullptr;
};

}  // namespace

IAudioBackend& AudioBackend(SceneContext& context) {
  BackendSlot& slot = context.Get<BackendSlot>();
  return slot.backend ? *slot.backend : slot.silent;
}

void SetAudioBackend(IAudioBackend* backend, SceneContext& context) { context.Get<BackendSlot>().backend = backend; }

}  // namespace gorvo::engine
