/*
 * Logs the request and returns false; the reward callback is never called.
 */
#include "services/RewardedAds.h"

#include "engine/base/Log.h"

namespace gorvo {

bool RewardedAds::Show(std::string_view placement, std::function<void()>) {
  engine::Log::Info("rewarded video '{}': no provider", placement);
  return false;
}

}  // namespace gorvo
