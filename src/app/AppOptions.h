#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Log.h"

namespace gorvo::app {

// The settings of a run, from the command line (CommandLine.cpp defines the flags).
struct AppOptions {
  bool headless = false;
  bool fullscreen = false;
  int frames = 0;  // 0 = until the window closes (headless: none)
  std::uint64_t seed = 1;
  int width = 540;
  int height = 960;
  std::string assetsDir;       // authored assets; sprite PNGs may sit in its sprites/
  std::string spritesDir;      // the sprite PNGs the build rasterised
  std::string profileDir;      // empty = the platform's data directory (headless: in memory)
  std::string screenshotPath;  // empty = none
  std::string scenario;        // a file stem of <assets>/scenarios/ to play; empty = the opening scene
  engine::LogLevel logLevel = engine::LogLevel::Info;
};

}  // namespace gorvo::app
