#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "app/AppOptions.h"

namespace gorvo::app {

// Every file and directory the game uses, for the flags given.
struct AppPaths {
  std::filesystem::path assetsDir;
  std::filesystem::path spritesDir;   // the build's rasterised PNGs; <assets>/sprites is searched first
  std::filesystem::path profileFile;  // empty: the profile lives in memory (headless without --profile-dir)
  std::filesystem::path logFile;      // empty: stderr only (no usable home directory)
};

inline constexpr const char* kPrefsFileName = "prefs.db";

// The profile directory defaults to the platform's data directory for the game (on Linux
// $XDG_DATA_HOME or ~/.local/share, then Gorvo/GorvoDefend/, created by SDL).
AppPaths ResolveAppPaths(const AppOptions& options);

// <state>/gorvo-defend/gorvo.log, <state> being $XDG_STATE_HOME when it is an absolute path
// (the XDG rule: relative ones are ignored), else $HOME/.local/state. Empty without either.
inline std::filesystem::path StateLogFile(const char* xdgStateHome, const char* home) {
  std::filesystem::path state;
  if (xdgStateHome && std::filesystem::path(xdgStateHome).is_absolute())
    state = xdgStateHome;
  else if (home && *home)
    state = std::filesystem::path(home) / ".local" / "state";
  else
    return {};
  return state / "gorvo-defend" / "gorvo.log";
}

// The version and every path, one per line.
void PrintReport(const AppPaths& paths, std::string_view version, std::FILE* out);

}  // namespace gorvo::app
