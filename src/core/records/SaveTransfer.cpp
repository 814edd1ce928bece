#include "core/records/SaveTransfer.h"

#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/data/JsonReader.h"
#include "engine/storage/Json.h"
#include "engine/storage/PreferencesStore.h"

namespace gorvo {
namespace {

constexpr std::string_view kFormat = "gorvo-save";
constexpr int kVersion = 1;
// Indexed by PreferenceValue's alternative index; the store's own type names.
constexpr std::array<std::string_view, 4> kTypes{"integer", "boolean", "real", "string"};
static_assert(kTypes.size() == std::variant_size_v<engine::PreferenceValue>);

struct Document {
  std::vector<engine::PreferenceEntry> entries;
};

// The value's JSON type must match its declared type exactly: an integer refuses 1.5 and true.
template <size_t I>
void ReadValueAs(engine::JsonReader& r, engine::PreferenceValue& value) {
  std::variant_alternative_t<I, engine::PreferenceValue> v{};
  if (r.Required("value", v)) value = std::move(v);
}

// engine::PreferenceEntry wrapped, so that its reader is found beside it.
struct EntryRecord {
  engine::PreferenceEntry entry;
};

void ReadJson(engine::JsonReader& r, EntryRecord& record) {
  std::string type;
  r.Required("key", record.entry.key);
  if (!r.Required("type", type)) return;
  if (type == kTypes[0])
    ReadValueAs<0>(r, record.entry.value);
  else if (type == kTypes[1])
    ReadValueAs<1>(r, record.entry.value);
  else if (type == kTypes[2])
    ReadValueAs<2>(r, record.entry.value);
  else if (type == kTypes[3])
    ReadValueAs<3>(r, record.entry.value);
  else
    r.ExpectedAt("type", "one of \"integer\", \"boolean\", \"real\", \"string\"");
}

void ReadJson(engine::JsonReader& r, Document& doc) {
  std::string format;
  int version = 0;
  if (r.Required("format", format) && format != kFormat) r.ExpectedAt("format", fmt::format("\"{}\"", kFormat));
  if (r.Required("version", version) && version != kVersion) r.ExpectedAt("version", fmt::format("{}", kVersion));
  std::vector<EntryRecord> records;
  if (!r.Required("entries", records)) return;
  std::set<std::string_view> seen;
  for (const EntryRecord& record : records) {
    if (!seen.insert(record.entry.key).second)
      r.ExpectedAt("entries", fmt::format("each key once (\"{}\" appears twice)", record.entry.key));
  }
  doc.entries.reserve(records.size());
  for (EntryRecord& record : records) doc.entries.push_back(std::move(record.entry));
}

engine::Json ValueToJson(const engine::PreferenceValue& value) {
  return std::visit([](const auto& v) { return engine::Json(v); }, value);
}

engine::Result<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) return engine::Failure{fmt::format("{}: cannot be read: {}", path.string(), ec.message())};
  if (size > kSaveExportMaxBytes)
    return engine::Failure{
        fmt::format("{}: {} bytes, more than a save export may hold ({})", path.string(), size, kSaveExportMaxBytes)};
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<size_t>(size), '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
    return engine::Failure{fmt::format("{}: cannot be read", path.string())};
  return text;
}

}  // namespace

engine::Result<std::size_t> ExportSave(const engine::PreferencesStore& store, const std::filesystem::path& path) {
  std::vector<engine::PreferenceEntry> entries = store.Entries();
  engine::Json list = engine::Json::array();
  for (const engine::PreferenceEntry& e : entries)
    list.push_back({{"key", e.key}, {"type", kTypes[e.value.index()]}, {"value", ValueToJson(e.value)}});
  engine::Json doc = {{"format", kFormat}, {"version", kVersion}, {"entries", std::move(list)}};

  std::string text;
  try {
    text = doc.dump(1, '\t');
  } catch (const engine::Json::exception&) {
    // Only text that is not UTF-8 fails to dump; name the first key that holds such text.
    for (const engine::PreferenceEntry& e : entries) {
      try {
        (void)engine::Json(e.key).dump();
        (void)ValueToJson(e.value).dump();
      } catch (const engine::Json::exception&) {
        return engine::Failure{fmt::format("{}: not written: the store's entry \"{}\" holds text that is not UTF-8",
                                           path.string(), e.key)};
      }
    }
    return engine::Failure{fmt::format("{}: not written: the store could not be written as JSON", path.string())};
  }
  text += '\n';

  std::filesystem::path temp = path;
  temp += fmt::format(".tmp-{}", ::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return engine::Failure{fmt::format("{}: cannot be written", temp.string())};
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return engine::Failure{fmt::format("{}: cannot be written: {}", path.string(), ec.message())};
  }
  return entries.size();
}

engine::Result<std::size_t> ImportSave(engine::PreferencesStore& store, const std::filesystem::path& path) {
  engine::Result<std::string> text = ReadFile(path);
  if (!text) return engine::Failure{text.error()};
  engine::JsonReadOptions options;
  options.limits = {.maxBytes = kSaveExportMaxBytes, .maxDepth = 4};
  options.unknownKeys = engine::UnknownKeys::Refuse;
  engine::Result<Document> doc = engine::ReadJsonDocument<Document>(text.value(), path.string(), options);
  if (!doc) return engine::Failure{fmt::format("{}\nnot a gorvo save export; nothing changed", doc.error())};
  if (!store.ReplaceAll(doc->entries))
    return engine::Failure{fmt::format("{}: the store refused the entries; nothing changed", path.string())};
  return doc->entries.size();
}

}  // namespace gorvo
