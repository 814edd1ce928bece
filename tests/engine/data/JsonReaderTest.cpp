/*
 * Reads JSON text into small structs through ReadJsonDocument, which hands the root to a ReadJson
 * overload or to a given function. That function names each field with its target and limits, and
 * refusals are collected as lines of document name, path and expectation. The tests cover the
 * strict mode, where a bad value fails the read, and the clamp mode, where a number out of range
 * is moved to the nearest limit and logged. Others cover unknown keys, absent keys and checks that
 * span several fields.
 */
#include "engine/data/JsonReader.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

using namespace gorvo::engine;

namespace {
enum class EUpgrade { Damage = 0, Hp = 1, Loot = 2 };
}  // namespace

// Gives the reader the JSON name of each enum value, for plain fields and for map keys, and the
// list shown in "expected one of". It stands outside the unnamed namespace because a
// specialization has to be declared in a scope that encloses its template, and before the first
// use that needs it.
template <>
struct gorvo::engine::EnumInfo<EUpgrade> {
  static constexpr std::array<EnumMember<EUpgrade>, 3> members{
      {{EUpgrade::Damage, "Damage"}, {EUpgrade::Hp, "Hp"}, {EUpgrade::Loot, "Loot"}}};
};

namespace {

struct Stats {
  float hp = 1;
};

// One field for each kind of value the reader handles. Several defaults differ from zero or empty,
// so a test can tell a field that kept its default from one that was reset.
struct Record {
  int count = 0;
  std::int64_t total = 0;
  float ratio = 1;
  bool flag = false;
  std::string name = "none";
  EUpgrade pick = EUpgrade::Damage;
  DateTime when;
  std::array<bool, 3> days{};
  // The 9 must vanish when a list is read, which shows that the array replaces the old contents
  // and does not append to them.
  std::vector<int> list{9};
  // Holds each enum value from the start, as reading a map with only "Hp" changes that entry and
  // keeps the others.
  std::map<EUpgrade, int> levels{{EUpgrade::Damage, 0}, {EUpgrade::Hp, 0}, {EUpgrade::Loot, 0}};
  std::map<std::string, Stats> units;
};

// The key must be present, and the bound excludes 0 itself. Such an open bound has no nearest
// allowed value, which matters in clamp mode.
void ReadJson(JsonReader& r, Stats& s) { r.Required("hp", s.hp, Above(0)); }

void ReadJson(JsonReader& r, Record& rec) {
  // Absent keys are no error with Field: the member keeps its value. The order of these calls is
  // also the order in which refusals are listed.
  r.Field("count", rec.count, AtLeast(0));
  r.Field("total", rec.total);
  r.Field("ratio", rec.ratio, Between(0, 10));
  r.Field("flag", rec.flag);
  r.Field("name", rec.name);
  r.Field("pick", rec.pick);
  r.Field("when", rec.when);
  r.Field("days", rec.days);
  // For a list or a map the limit applies to each element, not to the size.
  r.Field("list", rec.list, AtLeast(1));
  r.Field("levels", rec.levels, AtLeast(0));
  // Each value in this map is an object read by the Stats overload, so a path goes on below the
  // key, as in /units/a/hp.
  r.Field("units", rec.units);
}

// The out-of-range setting is left at its default, which refuses. The clamp tests call
// ReadJsonDocument directly for that reason.
Result<Record> ReadRecord(std::string_view text, UnknownKeys unknownKeys = UnknownKeys::Skip) {
  return ReadJsonDocument<Record>(text, "save", JsonReadOptions{{}, unknownKeys});
}

}  // namespace

TEST(JsonReader, IntegerFieldsRefuseEveryLooseConversion) {
  struct Case {
    const char* field;
    const char* json;
    const char* expected;
  };
  // A JSON integer too large for the field's type is reported with the range of the type. Other
  // wrong values are reported with the field's own limit. So 3000000000 names the int32 range, but
  // 3e9 is a real number and gets "an integer >= 0", just like 5.0, which is refused although it
  // is whole.
  const char* const kInt32 = "expected an integer in [-2147483648, 2147483647]";
  const char* const kInt64 = "expected an integer in [-9223372036854775808, 9223372036854775807]";
  for (const Case& c : {
           Case{"count", "3e9", "expected an integer >= 0"},
           Case{"count", "true", "expected an integer >= 0"},
           Case{"count", "1.9", "expected an integer >= 0"},
           Case{"count", "5.0", "expected an integer >= 0"},
           Case{"count", "18446744073709551615", kInt32},
           Case{"count", "3000000000", kInt32},
           Case{"count", "\"NaN\"", "expected an integer >= 0"},
           Case{"count", "\"5\"", "expected an integer >= 0"},
           Case{"count", "null", "expected an integer >= 0"},
           Case{"count", "[5]", "expected an integer >= 0"},
           Case{"count", "-1", "expected an integer >= 0"},
           Case{"total", "18446744073709551615", kInt64},
           Case{"total", "9223372036854775808", kInt64},
           Case{"total", "-9223372036854775809", "expected an integer"},  // read as a float
           Case{"total", "false", "expected an integer"},
       }) {
    std::string text = fmt::format(R"({{"{}":{}}})", c.field, c.json);
    Result<Record> r = ReadRecord(text);
    ASSERT_FALSE(r.ok()) << text;
    EXPECT_EQ(r.error(), fmt::format("save: /{}: {}", c.field, c.expected)) << text;
  }

  // Both ends of the integer ranges are valid values.
  Result<Record> edges = ReadRecord(R"({"count":2147483647,"total":-9223372036854775808})");
  ASSERT_TRUE(edges.ok()) << edges.error();
  EXPECT_EQ(edges->count, 2147483647);
  EXPECT_EQ(edges->total, std::numeric_limits<std::int64_t>::min());
}

TEST(JsonReader, NumberFieldsTakeIntegersAndFloatsOnly) {
  for (auto [json, value] : {std::pair{"2", 2.0f}, {"2.5", 2.5f}, {"-0", 0.0f}, {"10", 10.0f}}) {
    Result<Record> r = ReadRecord(fmt::format(R"({{"ratio":{}}})", json));
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r->ratio, value);
  }
  // The range is checked without tolerance: -1e-9 is refused as below 0.
  for (const char* json : {"true", "\"1.5\"", "10.5", "-1e-9", "null"}) {
    Result<Record> r = ReadRecord(fmt::format(R"({{"ratio":{}}})", json));
    ASSERT_FALSE(r.ok()) << json;
    EXPECT_EQ(r.error(), "save: /ratio: expected a number in [0, 10]") << json;
  }
  JsonErrors errors("save", UnknownKeys::Skip);
  float f = 0;
  // 1e39 is a valid double but beyond the largest float, about 3.4e38, so it is refused even
  // though no limit was given.
  EXPECT_FALSE(JsonReader(Json(1e39), errors).Read(f));
  EXPECT_NE(errors.Joined().find("magnitude"), std::string::npos) << errors.Joined();
}

TEST(JsonReader, ClampModeClampsNumbersOutOfRangeAndLogsTheField) {
  struct Case {
    const char* json;  // one member of the record
    Record expected;   // from a fresh Record
    const char* logged;
  };
  // Takes a default Record and applies one change, so each case states only the field that the
  // clamp should affect.
  auto with = [](auto change) {
    Record r;
    change(r);
    return r;
  };
  // Clamping uses the tighter of the field's limit and its type's range: count has a minimum of 0
  // and takes its maximum from int32. Real numbers beyond the range are clamped too, even 1e300,
  // which no integer type here could hold. In a list or map only the offending element changes, so
  // [0, 5] becomes [1, 5].
  const Case cases[] = {
      {R"("count": 3e9)", with([](Record& r) { r.count = 2147483647; }),
       "/count: 3000000000.0 is not in [0, 2147483647]"},
      {R"("count": 3000000000)", with([](Record& r) { r.count = 2147483647; }), "clamped to 2147483647"},
      {R"("count": 18446744073709551615)", with([](Record& r) { r.count = 2147483647; }), "clamped to 2147483647"},
      {R"("count": 1e300)", with([](Record& r) { r.count = 2147483647; }), "clamped to 2147483647"},
      {R"("count": -1)", with([](Record& r) { r.count = 0; }), "/count: -1 is not in [0, 2147483647]; clamped to 0"},
      {R"("count": -3e9)", with([](Record& r) { r.count = 0; }), "clamped to 0"},
      {R"("total": 1e19)", with([](Record& r) { r.total = std::numeric_limits<std::int64_t>::max(); }),
       "clamped to 9223372036854775807"},
      {R"("total": -1e19)", with([](Record& r) { r.total = std::numeric_limits<std::int64_t>::min(); }),
       "clamped to -9223372036854775808"},
      {R"("ratio": 10.5)", with([](Record& r) { r.ratio = 10; }), "/ratio: 10.5 is not in [0, 10]; clamped to 10"},
      {R"("ratio": -1e300)", with([](Record& r) { r.ratio = 0; }), "clamped to 0"},
      {R"("levels": {"Hp": -4})", with([](Record& r) { r.levels[EUpgrade::Hp] = 0; }), "/levels/Hp: -4 is not"},
      {R"("list": [0, 5])", with([](Record& r) {
         r.list = {1, 5};
       }),
       "/list/0: 0 is not in [1, 2147483647]"},
  };
  const JsonReadOptions clamp{{}, UnknownKeys::Skip, OutOfRange::Clamp};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture log;
    // The neighbouring field is kept.
    Result<Record> r = ReadJsonDocument<Record>(fmt::format(R"({{"name": "kept", {}}})", c.json), "save", clamp);
    ASSERT_TRUE(r.ok()) << r.error();
    Record expected = c.expected;
    expected.name = "kept";
    EXPECT_EQ(r->count, expected.count);
    EXPECT_EQ(r->total, expected.total);
    EXPECT_EQ(r->ratio, expected.ratio);
    EXPECT_EQ(r->list, expected.list);
    EXPECT_EQ(r->levels, expected.levels);
    EXPECT_EQ(r->name, "kept");
    // One clamped value gives one log line, and the kept neighbour adds none.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(c.logged), std::string::npos) << log.Lines()[0];
    // Searching backwards from position 0 can only match at the start, so this tests the prefix.
    EXPECT_EQ(log.Lines()[0].rfind("save: /", 0), 0u) << log.Lines()[0];
  }

  // Whole reals in range are plain values; what is not a number of the field's kind is refused.
  Result<Record> whole = ReadJsonDocument<Record>(R"({"count": 5.0, "total": -2e3})", "save", clamp);
  // The default mode refuses 5.0 for an integer field, but here a real without a fraction is taken
  // as its whole value and -2e3 becomes -2000.
  ASSERT_TRUE(whole.ok()) << whole.error();
  EXPECT_EQ(whole->count, 5);
  EXPECT_EQ(whole->total, -2000);
  // Clamping moves values and does not convert them: a fraction, a boolean or a string in a
  // number's place still fails the read.
  for (const char* json : {R"({"count": 1.9})", R"({"count": true})", R"({"count": "5"})", R"({"ratio": "1"})"}) {
    Result<Record> r = ReadJsonDocument<Record>(json, "save", clamp);
    EXPECT_FALSE(r.ok()) << json;
  }
  // An exclusive bound has no nearest value: still refused.
  Result<Record> exclusive = ReadJsonDocument<Record>(R"({"units": {"a": {"hp": -1}}})", "save", clamp);
  ASSERT_FALSE(exclusive.ok());
  EXPECT_EQ(exclusive.error(), "save: /units/a/hp: expected a number > 0");
}

TEST(JsonReader, ReadsEveryKindAndAbsentKeysKeepTheirDefaults) {
  // The text leaves out count, total and ratio to show that their defaults stay. Its last key
  // belongs to no field and is skipped, as ReadRecord does unless told otherwise.
  Result<Record> r = ReadRecord(R"({
    "flag": true, "name": "Ann", "pick": "Loot", "when": "2026-12-22T21:45:00+01:00",
    "days": [true, false, true], "list": [1, 2], "levels": {"Hp": 3},
    "units": {"a": {"hp": 0.5}}, "UsedTowerNumb": 2
  })");
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r->count, 0);
  EXPECT_EQ(r->ratio, 1.0f);
  EXPECT_TRUE(r->flag);
  EXPECT_EQ(r->name, "Ann");
  EXPECT_EQ(r->pick, EUpgrade::Loot);
  // The offset is kept as written and not converted to UTC.
  EXPECT_EQ(r->when.ToString(), "2026-12-22T21:45:00+01:00");
  EXPECT_EQ(r->days, (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(r->list, (std::vector<int>{1, 2}));
  // Only Hp was in the text, and the other two levels keep their 0.
  EXPECT_EQ(r->levels, (std::map<EUpgrade, int>{{EUpgrade::Damage, 0}, {EUpgrade::Hp, 3}, {EUpgrade::Loot, 0}}));
  ASSERT_EQ(r->units.count("a"), 1u);
  EXPECT_EQ(r->units.at("a").hp, 0.5f);
}

TEST(JsonReader, NamesThePathOfEveryRefusal) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Paths are JSON Pointers, so a slash inside a key is written ~1 and "a/b" becomes a~1b. A
  // problem at the root has no path at all. Enum values are read by name only, so the number 1 is
  // refused for pick. The last case has two bad fields and gets two lines, because reading goes on
  // after a refusal.
  for (const Case& c : {
           Case{R"([])", "save: expected an object"},
           Case{R"({"flag":1})", "save: /flag: expected a boolean"},
           Case{R"({"name":5})", "save: /name: expected a string"},
           Case{R"({"pick":"Armor"})", "save: /pick: expected one of Damage, Hp, Loot"},
           Case{R"({"pick":1})", "save: /pick: expected one of Damage, Hp, Loot"},
           Case{R"({"when":"2026-12-22T21:45:00"})",
                "save: /when: expected a date-time such as \"2026-12-22T21:45:00+01:00\""},
           Case{R"({"days":[true,false]})", "save: /days: expected an array of 3 elements"},
           Case{R"({"list":[1,0]})", "save: /list/1: expected an integer >= 1"},
           Case{R"({"levels":{"Hp":-1}})", "save: /levels/Hp: expected an integer >= 0"},
           Case{R"({"units":{"a/b":{"hp":0}}})", "save: /units/a~1b/hp: expected a number > 0"},
           Case{R"({"units":{"a":{}}})", "save: /units/a/hp: expected a number > 0 (missing)"},
           Case{R"({"units":{"a":[]}})", "save: /units/a: expected an object"},
           Case{R"({"count":-1,"flag":"yes"})",
                "save: /count: expected an integer >= 0\nsave: /flag: expected a boolean"},
       }) {
    Result<Record> r = ReadRecord(c.json);
    ASSERT_FALSE(r.ok()) << c.json;
    EXPECT_EQ(r.error(), c.error);
  }
}

TEST(JsonReader, UnknownKeysAreSkippedWarnedOrRefused) {
  // Holds one misspelled key at the root and one inside a nested object, so the check has to reach
  // both levels.
  const char* text = R"({"count":1,"cuont":2,"units":{"a":{"hp":1,"hq":2}}})";
  {
    LogCapture log;
    EXPECT_TRUE(ReadRecord(text, UnknownKeys::Skip).ok());
    EXPECT_TRUE(log.Lines().empty());
  }
  {
    LogCapture log;
    EXPECT_TRUE(ReadRecord(text, UnknownKeys::Warn).ok());
    EXPECT_EQ(log.Count("unknown key"), 2);
    // The known keys are listed alphabetically, not in the order in which ReadJson asks for them.
    EXPECT_TRUE(log.Contains("save: /cuont: unknown key; expected one of count, days, flag"));
    EXPECT_TRUE(log.Contains("save: /units/a/hq: unknown key; expected one of hp; skipped"));
  }
  Result<Record> refused = ReadRecord(text, UnknownKeys::Refuse);
  ASSERT_FALSE(refused.ok());
  // Refusing reports both keys in one error. The order of the two lines is left open here.
  EXPECT_NE(refused.error().find("save: /units/a/hq: unknown key"), std::string::npos) << refused.error();
  EXPECT_NE(refused.error().find("save: /cuont: unknown key"), std::string::npos) << refused.error();
}

TEST(JsonReader, ChecksAcrossFieldsAndCustomRootReaders) {
  struct Range {
    int lo = 0, hi = 0;
  };
  auto read = [](JsonReader& r, Range& range) {
    // Required returns false when the key is missing or refused, so the comparison runs only on
    // two values that were really read. Otherwise a default of 0 could cause a second, misleading
    // error.
    if (r.Required("lo", range.lo) && r.Required("hi", range.hi) && range.hi < range.lo)
      r.ExpectedAt("hi", fmt::format("an integer >= lo ({})", range.lo));
  };
  // Equal ends are allowed, as only hi < lo is refused.
  EXPECT_TRUE(ReadJsonDocument<Range>(R"({"lo":1,"hi":1})", "range", read).ok());
  EXPECT_EQ(ReadJsonDocument<Range>(R"({"lo":3,"hi":1})", "range", read).error(),
            "range: /hi: expected an integer >= lo (3)");
  // The duplicate is the whole error although hi is missing as well, so the document is refused
  // before the read function reports anything.
  EXPECT_EQ(ReadJsonDocument<Range>(R"({"lo":1,"lo":2})", "range", read).error(), "range: duplicate key \"lo\"");
  EXPECT_EQ(ReadJsonDocument<Range>("7", "range", read).error(), "range: expected an object");
  // A read function that throws through nlohmann is reported, not propagated.
  auto throwing = [](JsonReader& r, Range& range) { range.lo = r.node().at("missing").get<int>(); };
  EXPECT_FALSE(ReadJsonDocument<Range>("{}", "range", throwing).ok());
}
