#pragma once

#include <functional>
#include <string_view>

namespace gorvo {

// The rewarded-video service. No provider is wired yet, so a request is logged and reports
// that no video could be shown; the reward is never granted without one.
class RewardedAds {
 public:
  static bool Show(std::string_view placement, std::function<void()> onReward);
};

}  // namespace gorvo
