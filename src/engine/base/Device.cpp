#include "engine/base/Device.h"

namespace gorvo::engine {
namespace {

NullDevice& DefaultDevice() {
  static NullDevice device;
  return device;
}

IDevice*& CurrentDevice() {
  static IDevice* device = &DefaultDevice();
  return device;
}

}  // namespace

IDevice& Device() { return *CurrentDevice(); }
void SetDevice(IDevice* device) { CurrentDevice() = device ? device : &DefaultDevice(); }

}  // namespace gorvo::engine
