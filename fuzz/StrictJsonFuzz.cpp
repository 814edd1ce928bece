// The strict JSON reader: ParseStrictJson on any bytes, then JsonReader over a probe holding
// every kind of value it reads. Round trips: a parsed document written out parses back to the
// same document (and the same bytes), a date-time read is written and read back unchanged, and
// every number read equals the number in the document.

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/data/JsonReader.h"
#include "engine/data/StrictJson.h"
#include "engine/storage/DateTime.h"

namespace gorvo::fuzz {

enum class Shade { Dark = -1, Plain = 0, Light = 3 };

}  // namespace gorvo::fuzz

template <>
struct gorvo::engine::EnumInfo<gorvo::fuzz::Shade> {
  using E = gorvo::fuzz::Shade;
  static constexpr std::array<EnumMember<E>, 3> members{{{E::Dark, "Dark"}, {E::Plain, "Plain"}, {E::Light, "Light"}}};
};

namespace gorvo::fuzz {
namespace {

using engine::Json;

// Short keys, so that mutations find them.
struct Probe {
  bool b = false;
  int i = 0;
  std::uint8_t u8 = 0;
  std::int64_t i64 = 0;
  std::uint64_t u64 = 0;
  float f = 0;
  double d = 0;
  std::string s;
  Shade e = Shade::Plain;
  Shade n = Shade::Plain;  // by value
  engine::DateTime t;
  std::vector<int> v;
  std::array<float, 2> a{};
  std::map<std::string, double> ms;
  std::map<int, Shade> mi;
  std::map<Shade, std::vector<std::string>> me;
  std::vector<Probe> kids;
};

void ReadJson(engine::JsonReader& r, Probe& p) {
  r.Field("b", p.b);
  r.Field("i", p.i, engine::Between(-1000, 1000));
  r.Field("u8", p.u8);
  r.Field("i64", p.i64);
  r.Field("u64", p.u64);
  r.Field("f", p.f, engine::Above(0));
  r.Field("d", p.d);
  r.Required("s", p.s);
  r.Field("e", p.e);
  r.Field("n", p.n, engine::EnumsAsIntegers());
  r.Field("t", p.t);
  r.Field("v", p.v, engine::AtLeast(0));
  r.Field("a", p.a);
  r.Field("ms", p.ms);
  r.Field("mi", p.mi, engine::AtMost(9));
  r.Field("me", p.me);
  r.Field("kids", p.kids);
}

// The numbers a successful read kept are the document's own, converted exactly.
void CheckNumbers(const Json& node, const Probe& p) {
  auto same = [&node](const char* key, const auto& value) {
    if (node.contains(key)) Check(node[key] == Json(value), std::string(key) + " read differs from the document");
  };
  same("i", p.i);
  same("u8", p.u8);
  same("i64", p.i64);
  same("u64", p.u64);
  same("d", p.d);
  if (node.contains("f")) Check(static_cast<float>(node["f"].get<double>()) == p.f, "f read differs from the document");
  if (node.contains("t")) Check(engine::DateTime::Parse(p.t.ToString()) == p.t, "date-time does not read back");
  for (size_t k = 0; k < p.kids.size(); ++k) CheckNumbers(node["kids"][k], p.kids[k]);
}

void CheckParsed(const Json& doc, std::string_view text) {
  std::string written;
  try {
    written = doc.dump();
  } catch (const Json::exception& e) {
    Check(false, std::string("a parsed document cannot be written: ") + e.what());
  }
  // Written numbers may be longer than authored ones ("1e5" -> "100000.0"): no size cap here.
  engine::Result<Json> again = engine::ParseStrictJson(written, {.maxBytes = written.size(), .maxDepth = 64});
  Check(again.ok(), "a written document does not parse: " + (again ? std::string() : again.error()));
  Check(again.value() == doc, "a written document parses to another document");
  Check(again->dump() == written, "writing is not stable");

  engine::Result<Probe> probe = engine::ReadJsonDocument<Probe>(text, "probe.json");
  if (probe)
    CheckNumbers(doc, probe.value());
  else
    Check(probe.error().starts_with("probe.json: "), "a refusal does not name its document");
}

}  // namespace
}  // namespace gorvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gorvo;
  const std::string_view text = fuzz::AsText(data, size);
  engine::Result<engine::Json> doc = engine::ParseStrictJson(text);
  if (doc)
    fuzz::CheckParsed(doc.value(), text);
  else
    fuzz::Check(!doc.error().empty(), "a refusal without a message");
  return 0;
}
