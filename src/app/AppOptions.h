#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Log.h"

namespace gorvo::app {

// The command line, parsed (main.cpp owns the flag definitions).
struct AppOptions {
  bool headless = false;
  bool fullscreen = false;
  bool report = false;  // print the version and paths, then exit
  int frames = 0;       // 0 = until the window closes (headless: none)
  std::uint64_t seed = 1;
  int width = 540;
  int height = 960;
  std::string assetsDir;       // authored assets; sprite PNGs may sit in its sprites/
  std::string spritesDir;      // the sprite PNGs the build rasterised
  std::string profileDir;      // empty = the platform's data directory (headless: in memory)
  std::string screenshotPath;  // empty = none
  engine::LogLevel logLevel = engine::LogLevel::Info;
};

}  // namespace gorvo::app
