/*
 * Checks the layer table that decides which physics layers collide: the one under assets, small
 * ones parsed from text, and one built from names alone. A document lists layer names, whose
 * positions become the layer numbers, and the partners of each layer. Loading returns a Result
 * whose error names the file and the place in the document. The lookups are also tried with names
 * and numbers outside the table.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestScene.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsLayersLoader.h"

using namespace gorvo::engine;
using gorvo::engine::test::CaseName;

namespace {

TEST(PhysicsLayers, TheShippedTableHasTheGamesLayersAndMatrix) {
  const Result<PhysicsLayers> loaded = LoadPhysicsLayers(GORVO_SOURCE_DIR "/assets");
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  const PhysicsLayers& t = loaded.value();
  // Order matters here as well as content, since a name's position is its layer number.
  EXPECT_EQ(t.names(),
            (std::vector<std::string>{"Default", "Player", "Enemy", "Building", "EnemyBullet", "PlayerBullet",
                                      "Obstacle", "EnemyImpactZone", "BlockPlayerAndEnemy", "FlyingEnemy"}));
  struct Pair {
    const char* a;
    const char* b;
    bool collide;
  };
  const Pair pairs[] = {
      {"PlayerBullet", "Enemy", true},   {"PlayerBullet", "FlyingEnemy", true},
      {"EnemyBullet", "Player", true},   {"EnemyBullet", "Building", true},
      {"Default", "Player", true},       {"EnemyImpactZone", "Player", true},
      {"PlayerBullet", "Player", false}, {"EnemyBullet", "Enemy", false},
      {"Enemy", "Enemy", false},         {"PlayerBullet", "PlayerBullet", false},
      {"Default", "Enemy", false},
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(t.Collide(t.NameToLayer(p.a), t.NameToLayer(p.b)), p.collide) << p.a << " / " << p.b;
    // Asked the other way round too, because a pair may be listed under only one of its layers.
    EXPECT_EQ(t.Collide(t.NameToLayer(p.b), t.NameToLayer(p.a)), p.collide) << "symmetric: " << p.a;
  }
}

struct BadDocument {
  const char* name;
  std::string text;
  const char* message;
};

// ManyLayers(2) gives the layers "L0" and "L1" with no collisions; the names differ, so only their
// number can be at fault.
std::string ManyLayers(int n) {
  std::string list;
  for (int i = 0; i < n; ++i) list += (i ? ",\"L" : "\"L") + std::to_string(i) + "\"";
  return R"({"layers": [)" + list + R"(], "collisions": {}})";
}

// Paths count array elements from 0, so the second partner of Default is /collisions/Default/1.
// The 33 layers are one more than the limit of 32. Where the message is only "physics.json: ", the
// wording after the file name is left open.
const BadDocument kBadDocuments[] = {
    {"not JSON", R"({"layers": )", "physics.json: "},
    {"layers missing", R"({"collisions": {}})", "physics.json: /layers: expected an array (missing)"},
    {"layers not an array", R"({"layers": "Default", "collisions": {}})", "physics.json: /layers: expected an array"},
    {"layer name not a string", R"({"layers": ["Default", 3], "collisions": {}})",
     "physics.json: /layers/1: expected a string"},
    {"empty layer name", R"({"layers": ["Default", ""], "collisions": {}})",
     "physics.json: /layers/1: expected a non-empty layer name"},
    {"repeated layer name", R"({"layers": ["Default", "Enemy", "Enemy"], "collisions": {}})",
     "physics.json: /layers/2: expected a layer name not listed before, not \"Enemy\" again"},
    {"no layers", R"({"layers": [], "collisions": {}})", "physics.json: /layers: expected at least one layer name"},
    {"too many layers", ManyLayers(33), "physics.json: /layers: expected at most 32 layers"},
    {"collisions missing", R"({"layers": ["Default"]})", "physics.json: /collisions: expected an object (missing)"},
    {"collisions of an unknown layer", R"({"layers": ["Default"], "collisions": {"Ghost": []}})",
     "physics.json: /collisions/Ghost: expected a key that is a layer named in /layers, not \"Ghost\""},
    {"unknown partner", R"({"layers": ["Default", "Enemy"], "collisions": {"Default": ["Enemy", "Enemmy"]}})",
     "physics.json: /collisions/Default/1: expected a layer named in /layers, not \"Enemmy\""},
    {"partner listed twice", R"({"layers": ["Default", "Enemy"], "collisions": {"Default": ["Enemy", "Enemy"]}})",
     "physics.json: /collisions/Default/1: expected \"Enemy\" only once"},
    {"partner not a string", R"({"layers": ["Default"], "collisions": {"Default": [true]}})",
     "physics.json: /collisions/Default/0: expected a string"},
    {"unknown key", R"({"layers": ["Default"], "collisions": {}, "cellSize": 2})",
     "physics.json: /cellSize: unknown key"},
    {"repeated key", R"({"layers": ["Default"], "layers": ["Default"], "collisions": {}})", "physics.json: "},
};

class PhysicsLayersLoad : public testing::TestWithParam<BadDocument> {};

TEST_P(PhysicsLayersLoad, RefusesWithFileAndPath) {
  const BadDocument& d = GetParam();
  // The text is passed in directly; the second argument is the name that error messages must
  // carry.
  const Result<PhysicsLayers> loaded = ParsePhysicsLayers(d.text, "physics.json");
  ASSERT_FALSE(loaded.ok());
  EXPECT_NE(loaded.error().find(d.message), std::string::npos) << loaded.error();
}

INSTANTIATE_TEST_SUITE_P(Documents, PhysicsLayersLoad, testing::ValuesIn(kBadDocuments), CaseName<BadDocument>);

TEST(PhysicsLayers, AMissingFileIsNamedInTheError) {
  const Result<PhysicsLayers> loaded = LoadPhysicsLayers(GORVO_SOURCE_DIR "/no-such-dir");
  ASSERT_FALSE(loaded.ok());
  // rfind with position 0 can match only at the very start, which makes this a prefix test. The
  // error gives the path relative to the assets directory.
  EXPECT_EQ(loaded.error().rfind("data/physics.json: ", 0), 0u) << loaded.error();
}

TEST(PhysicsLayers, AuthoredPairsCollideBothWaysAndNothingElse) {
  const Result<PhysicsLayers> loaded =
      ParsePhysicsLayers(R"({"layers": ["Default", "A", "B"], "collisions": {"A": ["B"], "B": ["B"]}})", "p.json");
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  const PhysicsLayers& t = loaded.value();
  EXPECT_EQ(t.CollisionMask(0), 0u);
  EXPECT_EQ(t.CollisionMask(1), PhysicsLayers::Bit(2));
  EXPECT_EQ(t.CollisionMask(2), PhysicsLayers::Bit(1) | PhysicsLayers::Bit(2));
}

TEST(PhysicsLayers, NamesAndMasksOutsideTheTableGiveNothing) {
  PhysicsLayers t({"Default", "Enemy"});
  LogCapture log;
  // The unknown name is logged and adds nothing, while Enemy, layer 1, still gives its bit.
  EXPECT_EQ(t.GetMask({"Enemy", "Ghost"}), PhysicsLayers::Bit(1));
  EXPECT_TRUE(log.Contains("Ghost"));
  EXPECT_EQ(t.NameToLayer("Ghost"), -1);
  EXPECT_EQ(t.LayerToName(5), "");
  // Shifting a 32-bit value by -1 or 32 is undefined in C++, so Bit has to check the range before
  // it shifts.
  EXPECT_EQ(PhysicsLayers::Bit(-1), 0u);
  EXPECT_EQ(PhysicsLayers::Bit(32), 0u);
  // Layer 7 is outside this table of two, and the answer is simply no collision.
  EXPECT_FALSE(t.Collide(0, 7));
}

}  // namespace
