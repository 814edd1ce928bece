/*
 * Checks the preference keys built from the current package id, the new-player and consent answers
 * read through those keys, and the top weapon rank asked of a provider. Constant keeps the package
 * id and the provider beyond a single test, so the fixture puts both back after each one.
 * Preferences are passed in as an argument, so a map in memory serves for them.
 */
#include "core/common/Constant.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/Log.h"

namespace gorvo {
namespace {

struct FakePrefs {
  bool HasKey(std::string_view key) const { return values.find(key) != values.end(); }
  bool GetBool(std::string_view key, bool defaultValue) const {
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
  }
  // The transparent std::less<> lets find take a string_view without building a std::string first.
  std::map<std::string, bool, std::less<>> values;
};

class ConstantTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Constant::SetPackageId(Constant::kDefaultPackageId);
    // The rank test's provider refers to a local of that test, so it must not stay set once the
    // test ends.
    Constant::SetWeaponCountProvider(nullptr);
  }
};

TEST_F(ConstantTest, KeysFollowThePackageId) {
  EXPECT_EQ(Constant::PACKAGE_ID(), "com.gorvo.defend");
  EXPECT_EQ(Constant::PLAYER_DATA(), "PLAYER_DATA_com.gorvo.defend");

  Constant::SetPackageId("com.example.td");
  EXPECT_EQ(Constant::PACKAGE_ID(), "com.example.td");
  EXPECT_EQ(Constant::PLAYER_DATA(), "PLAYER_DATA_com.example.td");
  EXPECT_EQ(Constant::NEW_PLAYER(), "NEW_PLAYERcom.example.td");
  EXPECT_EQ(Constant::GDPR_SHOWED(), "GDPR_SHOWED_com.example.td");
  EXPECT_EQ(Constant::CONSENT_SETUP(), "CONSENT_SETUP_com.example.td");
}

TEST_F(ConstantTest, EmptyPackageIdIsRefusedAndKeysStay) {
  Constant::SetPackageId("com.example.td");
  engine::LogCapture log;
  Constant::SetPackageId("");
  EXPECT_EQ(Constant::NEW_PLAYER(), "NEW_PLAYERcom.example.td");
  EXPECT_TRUE(log.Contains("empty package id"));
}

TEST_F(ConstantTest, NewPlayerUntilTheKeyIsWrittenUnderTheCurrentId) {
  FakePrefs prefs;
  EXPECT_TRUE(Constant::IS_NEW_PLAYER(prefs));
  prefs.values[Constant::NEW_PLAYER()] = false;  // start-up writes false, yet the key's presence counts
  EXPECT_FALSE(Constant::IS_NEW_PLAYER(prefs));
  // A new id gives a new key, so the value written under the old one is not found.
  Constant::SetPackageId("com.other.app");
  EXPECT_TRUE(Constant::IS_NEW_PLAYER(prefs));
}

TEST_F(ConstantTest, ConsentDefaultsToTrueAndReadsTheStoredChoice) {
  FakePrefs prefs;
  EXPECT_TRUE(Constant::ACTIVE_CONSENT(prefs));
  prefs.values[Constant::CONSENT_SETUP()] = false;
  EXPECT_FALSE(Constant::ACTIVE_CONSENT(prefs));
}

TEST_F(ConstantTest, MaxWeaponRankIsReadFromTheProviderAtEveryUse) {
  EXPECT_EQ(Constant::MAX_WEAPON_RANK(), 0);
  int weaponRows = 5;
  // Captured by reference, so raising weaponRows below shows whether the rank is stored or asked
  // for again.
  Constant::SetWeaponCountProvider([&weaponRows] { return weaponRows; });
  EXPECT_EQ(Constant::MAX_WEAPON_RANK(), 5);
  // 30 with 5 rows means MAX_HAND_ACTIVE is 6.
  EXPECT_EQ(Constant::MAX_HAND_ACTIVE * Constant::MAX_WEAPON_RANK(), 30);
  weaponRows = 7;
  EXPECT_EQ(Constant::MAX_WEAPON_RANK(), 7);
}

}  // namespace
}  // namespace gorvo
