#include "core/common/Constant.h"

#include <utility>

#include "engine/base/Log.h"

namespace gorvo {
namespace {

// The keys are rebuilt only when the id changes, so reading one never allocates.
struct Identity {
  std::string packageId;
  std::string playerData;
  std::string newPlayer;
  std::string gdprShowed;
  std::string consentSetup;

  void Build(std::string_view id) {
    packageId = id;
    playerData = "PLAYER_DATA_" + packageId;
    newPlayer = "NEW_PLAYER" + packageId;
    gdprShowed = "GDPR_SHOWED_" + packageId;
    consentSetup = "CONSENT_SETUP_" + packageId;
  }
};

Identity& TheIdentity() {
  static Identity identity = [] {
    Identity i;
    i.Build(Constant::kDefaultPackageId);
    return i;
  }();
  return identity;
}

bool& TesterFlag() {
  static bool tester = false;
  return tester;
}

std::function<int()>& WeaponCountProvider() {
  static std::function<int()> provider;
  return provider;
}

}  // namespace

void Constant::SetPackageId(std::string_view packageId) {
  if (packageId.empty()) {
    engine::Log::Warning("Constant: empty package id refused; keeping '{}'", TheIdentity().packageId);
    return;
  }
  TheIdentity().Build(packageId);
}

const std::string& Constant::PACKAGE_ID() { return TheIdentity().packageId; }
const std::string& Constant::PLAYER_DATA() { return TheIdentity().playerData; }
const std::string& Constant::NEW_PLAYER() { return TheIdentity().newPlayer; }
const std::string& Constant::GDPR_SHOWED() { return TheIdentity().gdprShowed; }
const std::string& Constant::CONSENT_SETUP() { return TheIdentity().consentSetup; }

bool Constant::IS_TESTER() { return TesterFlag(); }
void Constant::SetTester(bool tester) { TesterFlag() = tester; }

int Constant::MAX_WEAPON_RANK() {
  const auto& provider = WeaponCountProvider();
  return provider ? provider() : 0;
}

void Constant::SetWeaponCountProvider(std::function<int()> provider) { WeaponCountProvider() = std::move(provider); }

}  // namespace gorvo
