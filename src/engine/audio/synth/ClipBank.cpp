/*
 * Turns two asset folders into named sound descriptions and publishes them as clips. LoadClipBank
 * runs LoadAll once for effects and once for music, gathers errors instead of stopping at the
 * first, and sorts the entries at the end. Sample ids are positions in that sorted vector, so the
 * order must be final before RegisterClips hands them out.
 */
#include "engine/audio/synth/ClipBank.h"

#include <algorithm>
#include <system_error>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/data/TableLoader.h"

namespace gorvo::engine {
namespace {

// The .json files directly in `dir`, by name. A missing folder is refused: it would otherwise
// pass as a bank without its sounds.
Result<std::vector<std::filesystem::path>> JsonFilesIn(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return Failure{"missing folder"};
  // The error_code forms of the constructor and of increment report a failed listing in ec instead
  // of throwing, and a set ec ends the loop.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
  if (ec) return Failure{fmt::format("cannot list ({})", ec.message())};
  // Directory order is unspecified; sorting gives the error messages a stable order.
  std::sort(files.begin(), files.end());
  return files;
}

template <typename Sound, typename ReadFn>
void LoadAll(const std::filesystem::path& assetsDir, std::string_view folder, std::string_view namePrefix, ReadFn read,
             std::vector<ClipBank::Entry>& entries, std::vector<std::string>& errors) {
  Result<std::vector<std::filesystem::path>> files = JsonFilesIn(assetsDir / folder);
  if (!files) {
    errors.push_back(LocatedMessage(folder, {}, files.error()));
    return;
  }
  for (const std::filesystem::path& file : files.value()) {
    const std::string relative = fmt::format("{}/{}", folder, file.filename().string());
    Result<std::string> text = ReadTextFile(file, kTableMaxBytes);
    if (!text) {
      errors.push_back(LocatedMessage(relative, {}, text.error()));
      continue;
    }
    Result<Sound> sound = read(text.value(), relative);
    if (!sound) {
      // Passed on unchanged, as read was given the path; the ReadTextFile error above still needs
      // it added.
      errors.push_back(sound.error());
      continue;
    }
    entries.push_back({std::string(namePrefix) + file.stem().string(), std::move(sound).value()});
  }
}

}  // namespace

const ClipBank::Entry* ClipBank::Find(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

double ClipBank::Seconds(const Entry& entry) const {
  // A new kind of sound in the variant needs its own Seconds() and Render(), or these visits do
  // not compile.
  return std::visit([](const auto& sound) { return sound.Seconds(); }, entry.sound);
}

Pcm ClipBank::Render(const Entry& entry) const {
  return std::visit([](const auto& sound) { return sound.Render(); }, entry.sound);
}

std::uint32_t ClipBank::SampleId(const Entry& entry) const {
  // The entry must be a reference into entries_, not a copy, because the id comes from its
  // address: the third entry gets 3. Adding 1 keeps 0 for clips without samples.
  return static_cast<std::uint32_t>(&entry - entries_.data()) + 1;
}

Result<ClipBank> LoadClipBank(const std::filesystem::path& assetsDir) {
  ClipBank bank;
  std::vector<std::string> errors;
  LoadAll<SynthClip>(assetsDir, "sounds", "", ReadSynthClip, bank.entries_, errors);
  // The prefix keeps a music file from clashing with an effect of the same file name.
  LoadAll<MusicPattern>(assetsDir, "sounds/music", "music/", ReadMusicPattern, bank.entries_, errors);
  if (!errors.empty()) return Failure{fmt::format("{}", fmt::join(errors, "\n"))};
  std::sort(bank.entries_.begin(), bank.entries_.end(),
            [](const ClipBank::Entry& a, const ClipBank::Entry& b) { return a.name < b.name; });
  return bank;
}

void RegisterClips(const ClipBank& bank, AudioClipRegistry& registry) {
  for (const ClipBank::Entry& e : bank.entries()) registry.Register(e.name, bank.Seconds(e), bank.SampleId(e));
}

}  // namespace gorvo::engine
