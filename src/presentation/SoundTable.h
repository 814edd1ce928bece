#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Result.h"

namespace gorvo::engine {
class AudioClipRegistry;
}

namespace gorvo {

// data/sounds.json: which synthesised clip (its name in sounds/) plays for the home music, the
// battle tracks and each of the SoundManager's effect slots.
struct SoundTable {
  static constexpr std::string_view kFile = "data/sounds.json";  // under the assets folder

  std::string musicHome;
  std::vector<std::string> musicBattle;
  std::map<std::string, std::string, std::less<>> slots;  // slot name -> clip name, every slot present
};

// Every name must be a clip in `clips` and every slot of SoundManager::ClipSlots() present;
// errors name the file and the JSON pointer ("data/sounds.json: /buttonSfx: expected ...").
engine::Result<SoundTable> ReadSoundTable(std::string_view text, std::string_view source,
                                          const engine::AudioClipRegistry& clips);
engine::Result<SoundTable> LoadSoundTable(const std::filesystem::path& assetsDir,
                                          const engine::AudioClipRegistry& clips);

}  // namespace gorvo
