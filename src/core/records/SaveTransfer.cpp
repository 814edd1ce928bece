/*
 * Turns a preferences store into one JSON document on disk and back again. On export each store
 * entry becomes its own JSON object, tested separately so that one bad value cannot spoil the
 * document, and the text reaches its place through a temporary file and a rename. On import the
 * file is measured, read whole and parsed into a Document by the ReadJson overloads. The store is
 * touched only after that has succeeded: first a copy when a file backs it, then the replacement.
 * Failures travel as engine::Result messages.
 */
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

#include "engine/base/Escape.h"
#include "engine/data/JsonReader.h"
#include "engine/storage/Json.h"
#include "engine/storage/PreferencesStore.h"

namespace gorvo {
namespace {

// The reader demands exactly these two values, so raising kVersion makes earlier exports
// unreadable unless ReadJson also learns to accept them.
constexpr std::string_view kFormat = "gorvo-save";
constexpr int kVersion = 1;
// Indexed by PreferenceValue's alternative index; the store's own type names.
constexpr std::array<std::string_view, 4> kTypes{"integer", "boolean", "real", "string"};
// A new alternative in PreferenceValue stops the build here. Besides its name in kTypes it needs a
// branch in the EntryRecord reader, which this assertion cannot see.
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
  // The type decides which reader the value goes through, so without it the value is not looked
  // at.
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
  // A wrong format or version does not end the reading; only an entries list that cannot be read
  // does.
  if (r.Required("format", format) && format != kFormat) r.ExpectedAt("format", fmt::format("\"{}\"", kFormat));
  if (r.Required("version", version) && version != kVersion) r.ExpectedAt("version", fmt::format("{}", kVersion));
  std::vector<EntryRecord> records;
  if (!r.Required("entries", records)) return;
  // The views point into the strings held by records, which is why the entries are moved out in a
  // second loop, after the last lookup.
  std::set<std::string_view> seen;
  for (const EntryRecord& record : records) {
    if (!seen.insert(record.entry.key).second)
      r.ExpectedAt("entries", fmt::format("each key once ({} appears twice)", engine::Quoted(record.entry.key)));
  }
  doc.entries.reserve(records.size());
  for (EntryRecord& record : records) doc.entries.push_back(std::move(record.entry));
}

engine::Json ValueToJson(const engine::PreferenceValue& value) {
  return std::visit([](const auto& v) { return engine::Json(v); }, value);
}

bool HasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// The entry as the document holds it, or null when JSON cannot hold it (text that is not
// UTF-8) or import would refuse it (a NUL).
engine::Json EntryToJson(const engine::PreferenceEntry& e) {
  // Null for the three types that are not text, so only strings are searched for a NUL.
  const std::string* text = std::get_if<std::string>(&e.value);
  if (HasNul(e.key) || (text && HasNul(*text))) return nullptr;
  engine::Json entry = {{"key", e.key}, {"type", kTypes[e.value.index()]}, {"value", ValueToJson(e.value)}};
  // A trial run: serialising is the step that throws on text that is not UTF-8. Finding it per
  // entry lets ExportSave name the key, and its dump of the whole document meets only entries that
  // passed.
  try {
    (void)entry.dump();
  } catch (const engine::Json::exception&) {
    return nullptr;
  }
  return entry;
}

// The whole text to `path`, through a temporary file renamed over it.
engine::Result<void> WriteWhole(const std::filesystem::path& path, const std::string& text) {
  // The temporary sits in the target's folder because a rename does not cross filesystems. The
  // process id keeps two running processes apart: save.json in process 812 goes through
  // save.json.tmp-812.
  std::filesystem::path temp = path;
  temp += fmt::format(".tmp-{}", ::getpid());
  {
    // The enclosing block ends the stream's life, and so closes the file, before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Buffered bytes must be pushed out before the test below, or a full disk could go unnoticed.
    // A failed open leaves the stream failed too, so one test covers open, write and flush.
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return engine::Failure{fmt::format("{}: cannot be written", engine::Escaped(temp.string()))};
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return engine::Failure{fmt::format("{}: cannot be written: {}", engine::Escaped(path.string()), ec.message())};
  }
  return {};
}

engine::Result<std::string> ReadFile(const std::filesystem::path& path) {
  const std::string name = engine::Escaped(path.string());
  std::error_code ec;
  // Measured first, so that an oversized file is refused before memory is set aside for it.
  auto size = std::filesystem::file_size(path, ec);
  if (ec) return engine::Failure{fmt::format("{}: cannot be read: {}", name, ec.message())};
  if (size > kSaveExportMaxBytes)
    return engine::Failure{
        fmt::format("{}: {} bytes, more than a save export may hold ({})", name, size, kSaveExportMaxBytes)};
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<size_t>(size), '\0');
  // A file that has shrunk since it was measured gives a short read, which counts as failure; one
  // that has grown is read only up to the measured size.
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
    return engine::Failure{fmt::format("{}: cannot be read", name)};
  return text;
}

}  // namespace

engine::Result<std::size_t> ExportSave(const engine::PreferencesStore& store, const std::filesystem::path& path,
                                       std::vector<std::string>* unreadableKeys) {
  // Filled from two sources: keys the store reports while listing its entries, then keys whose
  // entries EntryToJson turns down.
  std::vector<std::string> unreadable;
  std::vector<engine::PreferenceEntry> entries = store.Entries(&unreadable);
  engine::Json list = engine::Json::array();
  for (const engine::PreferenceEntry& e : entries) {
    engine::Json entry = EntryToJson(e);
    if (entry.is_null())
      unreadable.push_back(e.key);
    else
      list.push_back(std::move(entry));
  }
  // Decided before anything is written. Only the first key is named, however many there are.
  if (!unreadable.empty() && !unreadableKeys)
    return engine::Failure{
        fmt::format("{}: not written: the store's entry {} holds what an export cannot (text "
                    "that is not UTF-8, a NUL, or a value that does not match its type)",
                    engine::Escaped(path.string()), engine::Quoted(unreadable.front()))};
  // Counted now because the next statement moves list away.
  const std::size_t written = list.size();
  engine::Json doc = {{"format", kFormat}, {"version", kVersion}, {"entries", std::move(list)}};
  engine::Result<void> saved = WriteWhole(path, doc.dump(1, '\t') + '\n');
  if (!saved) return engine::Failure{saved.error()};
  // Appended only once the file is in place, so a failed export leaves the caller's list as it
  // was.
  if (unreadableKeys) unreadableKeys->insert(unreadableKeys->end(), unreadable.begin(), unreadable.end());
  return written;
}

engine::Result<std::size_t> ImportSave(engine::PreferencesStore& store, const std::filesystem::path& path,
                                       std::filesystem::path* keptCopy) {
  engine::Result<std::string> text = ReadFile(path);
  if (!text) return engine::Failure{text.error()};
  engine::JsonReadOptions options;
  // The deepest path is root object, entries array, entry object, scalar value, which fits a depth
  // of 4.
  options.limits = {.maxBytes = kSaveExportMaxBytes, .maxDepth = 4};
  options.unknownKeys = engine::UnknownKeys::Refuse;
  engine::Result<Document> doc = engine::ReadJsonDocument<Document>(text.value(), path.string(), options);
  if (!doc) return engine::Failure{fmt::format("{}\nnot a gorvo save export; nothing changed", doc.error())};
  // Copying after the document has been accepted means a refused document leaves no stray copy
  // behind. keptCopy is set before ReplaceAll, so the caller has the path even if the store then
  // refuses the entries.
  if (store.mode() == engine::PreferencesStore::Mode::File) {
    std::filesystem::path copy = store.CopyBeside("before-import");
    if (copy.empty())
      return engine::Failure{fmt::format("{}: the store could not be copied aside first; nothing changed",
                                         engine::Escaped(store.path().string()))};
    if (keptCopy) *keptCopy = std::move(copy);
  }
  if (!store.ReplaceAll(doc->entries))
    return engine::Failure{
        fmt::format("{}: the store refused the entries; nothing changed", engine::Escaped(path.string()))};
  return doc->entries.size();
}

}  // namespace gorvo
