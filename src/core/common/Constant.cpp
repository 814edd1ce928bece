/*
 * Supplies the constants that need run-time state, from two places. The storage keys live in one
 * process-wide identity and are rebuilt together when the package id changes. The tester flag and
 * weapon count provider live in the current scene's context, so switching scenes switches their
 * values.
 */
#include "core/common/Constant.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/SceneContext.h"

namespace gorvo {
namespace {

// The keys are rebuilt only when the id changes, so reading one never allocates.
struct Identity {
  std::string packageId;
  std::string playerData;
  std::string newPlayer;
  std::string gdprShowed;
  std::string consentSetup;

  // The id is stored first because the keys are built from it, giving for example
  // PLAYER_DATA_com.gorvo.defend. NEW_PLAYER joins without an underscore; altering any prefix
  // would orphan data already saved.
  void Build(std::string_view id) {
    packageId = id;
    playerData = "PLAYER_DATA_" + packageId;
    newPlayer = "NEW_PLAYER" + packageId;
    gdprShowed = "GDPR_SHOWED_" + packageId;
    consentSetup = "CONSENT_SETUP_" + packageId;
  }
};

Identity& TheIdentity() {
  // Built on first use with the default id, so the keys are complete even if SetPackageId is never
  // called.
  static Identity identity = [] {
    Identity i;
    i.Build(Constant::kDefaultPackageId);
    return i;
  }();
  return identity;
}

// The computed members that change while the game runs belong to the battle: each scene has
// its own (engine::SceneContext).
struct BattleConstants {
  bool tester = false;
  std::function<int()> weaponCountProvider;
};

BattleConstants& Current() { return engine::SceneContext::Current().Get<BattleConstants>(); }

}  // namespace

void Constant::SetPackageId(std::string_view packageId) {
  if (packageId.empty()) {
    engine::Log::Warning("Constant: empty package id refused; keeping '{}'", TheIdentity().packageId);
    return;
  }
  TheIdentity().Build(packageId);
}

// These return references into the identity: one kept across SetPackageId shows the new text.
const std::string& Constant::PACKAGE_ID() { return TheIdentity().packageId; }
const std::string& Constant::PLAYER_DATA() { return TheIdentity().playerData; }
const std::string& Constant::NEW_PLAYER() { return TheIdentity().newPlayer; }
const std::string& Constant::GDPR_SHOWED() { return TheIdentity().gdprShowed; }
const std::string& Constant::CONSENT_SETUP() { return TheIdentity().consentSetup; }

bool Constant::IS_TESTER() { return Current().tester; }
void Constant::SetTester(bool tester) { Current().tester = tester; }

int Constant::MAX_WEAPON_RANK() {
  const auto& provider = Current().weaponCountProvider;
  return provider ? provider() : 0;
}

void Constant::SetWeaponCountProvider(std::function<int()> provider) {
  Current().weaponCountProvider = std::move(provider);
}

}  // namespace gorvo
