#include "app/AppPaths.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"

namespace gorvo::app {

using engine::Log;

namespace {

std::filesystem::path ProfileDirectory(const AppOptions& options) {
  if (!options.profileDir.empty()) return options.profileDir;
  // A headless run is a test or a smoke run: it must not touch the player's profile.
  if (options.headless) return {};
  char* pref = SDL_GetPrefPath("Gorvo", "GorvoDefend");
  if (!pref) {
    Log::Warning("profile: no data directory ({}); the profile stays in memory", SDL_GetError());
    return {};
  }
  std::filesystem::path dir(pref);
  SDL_free(pref);
  return dir;
}

}  // namespace

AppPaths ResolveAppPaths(const AppOptions& options) {
  AppPaths paths;
  paths.assetsDir = options.assetsDir;
  paths.spritesDir = options.spritesDir;
  const std::filesystem::path profile = ProfileDirectory(options);
  if (!profile.empty()) paths.profileFile = profile / kPrefsFileName;
  paths.logFile = StateLogFile(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  return paths;
}

void PrintReport(const AppPaths& paths, std::string_view version, std::FILE* out) {
  const auto line = [out](const char* what, const std::filesystem::path& path, const char* ifEmpty) {
    const std::string text = path.empty() ? std::string(ifEmpty) : path.string();
    std::fprintf(out, "%-14s %s\n", what, text.c_str());
  };
  std::fprintf(out, "%-14s %.*s\n", "version", static_cast<int>(version.size()), version.data());
  line("assets", paths.assetsDir, "(none)");
  line("sprites", paths.assetsDir / "sprites", "");
  line("sprites built", paths.spritesDir, "(none)");
  line("profile store", paths.profileFile, "(in memory: headless without --profile-dir)");
  line("log file", paths.logFile, "(none: no HOME or XDG_STATE_HOME)");
}

}  // namespace gorvo::app
