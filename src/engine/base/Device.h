#pragma once

#include <string>

namespace gorvo::engine {

// Device services the game asks for; the front end supplies the real ones, headless runs the
// null device, which records what was asked so tests can see it.
class IDevice {
 public:
  virtual ~IDevice() = default;
  virtual void Vibrate(int milliseconds) = 0;
  virtual bool IsNetworkReachable() const = 0;
  virtual void OpenURL(const std::string& url) = 0;
  virtual void SetTargetFrameRate(int fps) = 0;
  virtual int TargetFrameRate() const = 0;
};

class NullDevice final : public IDevice {
 public:
  void Vibrate(int milliseconds) override {
    lastVibrationMs = milliseconds;
    ++vibrations;
  }
  bool IsNetworkReachable() const override { return networkReachable; }
  void OpenURL(const std::string& url) override { lastUrl = url; }
  void SetTargetFrameRate(int fps) override { targetFps = fps; }
  int TargetFrameRate() const override { return targetFps; }

  bool networkReachable = false;
  int vibrations = 0;
  int lastVibrationMs = 0;
  std::string lastUrl;
  int targetFps = 60;
};

// The current scene's device (SceneContext::Current); never null: each scene has a null
// device of its own until the front end sets one.
IDevice& Device();
void SetDevice(IDevice* device);  // null restores the scene's null device

}  // namespace gorvo::engine
