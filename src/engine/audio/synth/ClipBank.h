#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/audio/synth/MusicPattern.h"
#include "engine/audio/synth/Pcm.h"
#include "engine/audio/synth/SynthClip.h"
#include "engine/data/Result.h"

namespace gorvo::engine {

class AudioClipRegistry;

// Every authored sound, described, not yet rendered: lengths are known without rendering, so
// headless runs register clips for free and only a sound device pays for the samples.
class ClipBank {
 public:
  struct Entry {
    std::string name;  // "coin_pickup" for sounds/coin_pickup.json, "music/home" for sounds/music/home.json
    std::variant<SynthClip, MusicPattern> sound;
  };

  // Sorted by name, so sample ids are the same on every machine.
  const std::vector<Entry>& entries() const { return entries_; }
  const Entry* Find(std::string_view name) const;
  double Seconds(const Entry& entry) const;
  Pcm Render(const Entry& entry) const;
  // The backend's sample handle of an entry (AudioClip::sampleId): its index + 1.
  std::uint32_t SampleId(const Entry& entry) const;

 private:
  friend Result<ClipBank> LoadClipBank(const std::filesystem::path& assetsDir);
  std::vector<Entry> entries_;
};

// Reads assetsDir/sounds/*.json (effects) and assetsDir/sounds/music/*.json (music patterns);
// both folders must exist. Every bad file (or missing folder) is reported, one message per line, each starting with its
// path relative to assetsDir; the bank is handed over only when every file was read.
Result<ClipBank> LoadClipBank(const std::filesystem::path& assetsDir);

// Registers every entry under its name with its length and sample id.
void RegisterClips(const ClipBank& bank, AudioClipRegistry& registry);

}  // namespace gorvo::engine
