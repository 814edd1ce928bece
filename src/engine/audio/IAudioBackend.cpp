#include "engine/audio/IAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace gorvo::engine {
namespace {

SilentAudioBackend& DefaultBackend() {
  thread_local SilentAudioBackend backend;
  return backend;
}

IAudioBackend*& CurrentBackend() {
  thread_local IAudioBackend* backend = &DefaultBackend();
  return backend;
}

}  // namespace

IAudioBackend& AudioBackend() { return *CurrentBackend(); }
void SetAudioBackend(IAudioBackend* backend) { CurrentBackend() = backend ? backend : &DefaultBackend(); }

}  // namespace gorvo::engine
