/*
 * Keeps a slot in each scene context with a null device and an optional pointer that takes
 * precedence. The slot does not own the pointed-to device, which must outlive its use there.
 */
#include "engine/base/Device.h"

#include "engine/base/SceneContext.h"

namespace gorvo::engine {
namespace {

struct DeviceSlot {
  NullDevice null;
  IDevice* device = nullptr;
};

}  // namespace

IDevice& Device() {
  DeviceSlot& slot = SceneContext::Current().Get<DeviceSlot>();
  return slot.device ? *slot.device : slot.null;
}

void SetDevice(IDevice* device) { SceneContext::Current().Get<DeviceSlot>().device = device; }

}  // namespace gorvo::engine
