/*
 * Checks how enums and maps keyed by enums or integers turn into JSON and back, including the
 * exact error text for bad input. Two small enums get EnumInfo specializations, whose name tables
 * drive both directions. ReadAs wraps ReadJsonDocument under the root name "save", which is why
 * expected errors begin with it, followed by the path to the offending value.
 */
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

#include "engine/data/JsonReader.h"

using namespace gorvo::engine;

namespace {
enum class EUpgrade { Damage = 0, Hp = 1, Loot = 2 };
enum class ESlotItem { None = 0, Gun_Tower = 1, Bomb_Tower = 2 };
}  // namespace

// A specialization has to sit outside the unnamed namespace and ahead of the first use of EnumInfo
// for this enum, so the namespace is closed here and reopened below.
template <>
struct gorvo::engine::EnumInfo<EUpgrade> {
  static constexpr std::array<EnumMember<EUpgrade>, 3> members{
      {{EUpgrade::Damage, "Damage"}, {EUpgrade::Hp, "Hp"}, {EUpgrade::Loot, "Loot"}}};
};
template <>
struct gorvo::engine::EnumInfo<ESlotItem> {
  static constexpr std::array<EnumMember<ESlotItem>, 3> members{
      {{ESlotItem::None, "None"}, {ESlotItem::Gun_Tower, "Gun_Tower"}, {ESlotItem::Bomb_Tower, "Bomb_Tower"}}};
};

namespace {

// Reads `text` as the record's root value.
template <typename T>
Result<T> ReadAs(std::string_view text) {
  return ReadJsonDocument<T>(text, "save");
}

}  // namespace

TEST(Json, EnumKeyedMapWritesEveryMemberAndReadsBack) {
  std::map<EUpgrade, int> levels{{EUpgrade::Hp, 4}};
  Json written = EnumMapToJson(levels);
  EXPECT_EQ(written.dump(), R"({"Damage":0,"Hp":4,"Loot":0})");

  Result<std::map<EUpgrade, int>> read = ReadAs<std::map<EUpgrade, int>>(written.dump());
  ASSERT_TRUE(read.ok()) << read.error();
  // Three entries come back from a map that held one, because writing filled in Damage and Loot as
  // 0.
  EXPECT_EQ(read.value(), (std::map<EUpgrade, int>{{EUpgrade::Damage, 0}, {EUpgrade::Hp, 4}, {EUpgrade::Loot, 0}}));

  Result<std::map<EUpgrade, int>> unknown = ReadAs<std::map<EUpgrade, int>>(R"({"Hp":1,"Armor":2})");
  ASSERT_FALSE(unknown.ok());
  EXPECT_EQ(unknown.error(), "save: /Armor: expected a key among Damage, Hp, Loot");
}

TEST(Json, EnumValuesByNameOrByInteger) {
  EXPECT_EQ(EnumToJson(ESlotItem::Gun_Tower).dump(), R"("Gun_Tower")");

  // Integer keys as decimal text, enum values as their integers: the run record's slot map.
  std::map<int, ESlotItem> slots{{1, ESlotItem::Gun_Tower}, {6, ESlotItem::None}};
  Json written = IntegerMapToJson(slots);
  EXPECT_EQ(written.dump(), R"({"1":1,"6":0})");

  JsonErrors errors("save", UnknownKeys::Skip);
  std::map<int, ESlotItem> back;
  // EnumsAsIntegers must be passed when reading too; the default reading of enum values, used by
  // ReadAs below, expects names.
  EXPECT_TRUE(JsonReader(written, errors).Read(back, EnumsAsIntegers()));
  EXPECT_EQ(back, slots);

  // In turn: a leading zero in the key, an integer no member has, a name where integers are
  // expected, and a space in the key. The callback drops the result of Read, so the failure has to
  // reach the Result through the reader.
  for (const char* bad : {R"({"01":1})", R"({"1":9})", R"({"1":"Gun_Tower"})", R"({" 1":1})"}) {
    auto r = ReadJsonDocument<std::map<int, ESlotItem>>(
        bad, "save", [](JsonReader& root, std::map<int, ESlotItem>& m) { root.Read(m, EnumsAsIntegers()); });
    EXPECT_FALSE(r.ok()) << bad;
  }
  auto byName = ReadAs<std::vector<ESlotItem>>(R"(["Bomb_Tower","None"])");
  ASSERT_TRUE(byName.ok()) << byName.error();
  EXPECT_EQ(byName.value(), (std::vector<ESlotItem>{ESlotItem::Bomb_Tower, ESlotItem::None}));
  // Names are matched with case, and "/0" is the index of the bad element.
  EXPECT_EQ(ReadAs<std::vector<ESlotItem>>(R"(["bomb_tower"])").error(),
            "save: /0: expected one of None, Gun_Tower, Bomb_Tower");
}
