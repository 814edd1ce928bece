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
  // Set when profileFile is where earlier versions kept the profile: the file the game uses
  // once nothing is left there.
  std::filesystem::path newProfileFile;
};

inline constexpr const char* kPrefsFileName = "prefs.db";
// The game's folder under the user's XDG data directory (the profile) and state directory (the log).
inline constexpr const char* kUserFolderName = "gorvo-defend";

// The profile store of a run without --profile-dir: <data>/gorvo-defend/prefs.db, <data> being
// $XDG_DATA_HOME when it is an absolute path (the XDG rule: relative ones are ignored), else
// $HOME/.local/share; empty without either.
struct ProfileLocation {
  std::filesystem::path file;
  std::filesystem::path newFile;  // see AppPaths::newProfileFile
};
// A profile that earlier versions kept at <data>/Gorvo/GorvoDefend/prefs.db is used while none
// exists at the new place. Nothing is ever moved.
ProfileLocation DefaultProfileFile(const char* xdgDataHome, const char* home);

// <state>/gorvo-defend/gorvo.log, <state> being $XDG_STATE_HOME when it is an absolute path,
// else $HOME/.local/state. Empty without either.
std::filesystem::path StateLogFile(const char* xdgStateHome, const char* home);

// From the flags and the environment.
AppPaths ResolveAppPaths(const AppOptions& options);

// The version and every path, one per line.
void PrintReport(const AppPaths& paths, std::string_view version, std::FILE* out);

}  // namespace gorvo::app
