#pragma once

#include <cstdint>
#include <string>

namespace gorvo::engine {

// A playable sound, known to the game by name. The samples belong to the audio backend; the
// clip only carries the backend's handle, so headless runs need no sample data at all.
struct AudioClip {
  std::string name;
  double length = 0.0;         // seconds at normal speed, >= 0
  std::uint32_t sampleId = 0;  // the backend's handle for the decoded samples; 0 = none
};

}  // namespace gorvo::engine
