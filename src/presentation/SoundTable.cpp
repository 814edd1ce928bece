/*
 * Reads the sound table from JSON and checks clip names against the registry during the read, so
 * an unknown name is reported at its own key. LoadSoundTable fetches the file's text and passes it
 * to ReadSoundTable, which runs ReadTable through the document reader. The slot keys come from
 * SoundManager::ClipSlots(), so a slot added there becomes a required key here.
 */
#include "presentation/SoundTable.h"

#include "engine/audio/AudioClipRegistry.h"
#include "engine/base/Escape.h"
#include "engine/data/JsonReader.h"
#include "engine/data/TableLoader.h"
#include "presentation/SoundManager.h"

namespace gorvo {
namespace {

bool IsClip(const engine::AudioClipRegistry& clips, const std::string& name) { return clips.Find(name) != nullptr; }

std::string NotAClip(const std::string& name) {
  return fmt::format("the name of a sound in sounds/ (such as \"ui_click\" or \"music/home\"), not {}",
                     engine::Quoted(name));
}

void ReadTable(engine::JsonReader& r, SoundTable& table, const engine::AudioClipRegistry& clips) {
  if (r.Required("musicHome", table.musicHome) && !IsClip(clips, table.musicHome))
    r.ExpectedAt("musicHome", NotAClip(table.musicHome));
  if (r.Required("musicBattle", table.musicBattle)) {
    if (table.musicBattle.empty()) r.ExpectedAt("musicBattle", "at least one track");
    // Indices count from zero: if only the last of three tracks is unknown, the message ends with
    // "(item 2)".
    for (size_t i = 0; i < table.musicBattle.size(); ++i)
      if (!IsClip(clips, table.musicBattle[i]))
        r.ExpectedAt("musicBattle", fmt::format("{} (item {})", NotAClip(table.musicBattle[i]), i));
  }
  for (const SoundManager::ClipSlot& slot : SoundManager::ClipSlots()) {
    std::string name;
    if (!r.Required(slot.name, name)) continue;
    if (!IsClip(clips, name)) r.ExpectedAt(slot.name, NotAClip(name));
    // The name is moved only after the check above has finished using it.
    table.slots.emplace(std::string(slot.name), std::move(name));
  }
}

}  // namespace

engine::Result<SoundTable> ReadSoundTable(std::string_view text, std::string_view source,
                                          const engine::AudioClipRegistry& clips) {
  engine::JsonReadOptions options = engine::TableReadOptions();
  // A misspelt or leftover key is an error instead of being silently ignored.
  options.unknownKeys = engine::UnknownKeys::Refuse;
  return engine::ReadJsonDocument<SoundTable>(
      text, source, [&clips](engine::JsonReader& r, SoundTable& table) { ReadTable(r, table, clips); }, options);
}

engine::Result<SoundTable> LoadSoundTable(const std::filesystem::path& assetsDir,
                                          const engine::AudioClipRegistry& clips) {
  engine::Result<std::string> text = engine::ReadTextFile(assetsDir / SoundTable::kFile, engine::kTableMaxBytes);
  // A read failure has no place in the JSON, so the pointer is left empty.
  if (!text) return engine::Failure{engine::LocatedMessage(SoundTable::kFile, {}, text.error())};
  return ReadSoundTable(text.value(), SoundTable::kFile, clips);
}

}  // namespace gorvo
