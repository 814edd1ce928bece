// `gorvo save import` into an in-memory store. A refused file leaves the store exactly as it
// was; an accepted one holds what export writes back, and that export imports to the same
// entries and exports to the same bytes.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/records/SaveTransfer.h"
#include "engine/storage/PreferencesStore.h"

namespace gorvo::fuzz {
namespace {

using engine::PreferenceEntry;
using engine::PreferencesStore;

const std::vector<PreferenceEntry> kBefore = {{"coins", std::int64_t{7}}, {"name", std::string("kept")}};

std::string Exported(const PreferencesStore& store, std::string_view name) {
  const std::filesystem::path file = ScratchDir() / name;
  engine::Result<std::size_t> exported = ExportSave(store, file);
  Check(exported.ok(), "an imported store cannot be exported: " + (exported ? std::string() : exported.error()));
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Fuzz(std::string_view text) {
  static PreferencesStore store(PreferencesStore::kInMemory);
  static PreferencesStore again(PreferencesStore::kInMemory);
  Check(store.ReplaceAll(kBefore), "the in-memory store refuses its starting entries");

  engine::Result<std::size_t> imported = ImportSave(store, WriteScratchFile("import.json", text));
  if (!imported) {
    Check(store.Entries() == kBefore, "a refused import changed the store");
    return;
  }
  Check(store.Entries().size() == imported.value(), "an import reports another count than it stored");
  const std::string written = Exported(store, "export.json");
  engine::Result<std::size_t> reimported = ImportSave(again, ScratchDir() / "export.json");
  Check(reimported.ok(), "an export is refused by import: " + (reimported ? std::string() : reimported.error()));
  Check(again.Entries() == store.Entries(), "an export imports to other entries");
  Check(Exported(again, "export-again.json") == written, "exporting is not stable");
}

}  // namespace
}  // namespace gorvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gorvo::fuzz::Fuzz(gorvo::fuzz::AsText(data, size));
  return 0;
}
