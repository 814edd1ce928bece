/*
 * Turns the command-line options and the XDG and HOME variables into the set of paths a run uses,
 * and prints that set. ResolveAppPaths copies the asset directories as given and works out the
 * profile and log files through helpers that take the variables' values as arguments. Nothing is
 * created or moved: the disk is only queried, to choose between two places for the profile.
 */
#include "app/AppPaths.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace gorvo::app {

namespace {

// An XDG base directory: the variable's value when it is an absolute path, else the default
// under the home directory; empty without either.
std::filesystem::path XdgBaseDirectory(const char* variable, const char* home, const char* underHome) {
  // The null test comes first because a path can't be built from a null pointer. An empty value
  // isn't absolute, so it falls through to the home directory as a relative one does.
  if (variable && std::filesystem::path(variable).is_absolute()) return variable;
  if (home && *home) return std::filesystem::path(home) / underHome;
  return {};
}

// The error_code overload doesn't throw, so a file that can't be examined counts as absent.
bool IsFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// newProfileFile is written only when the default location is used; the two early returns leave it
// empty, which PrintReport takes as no earlier profile in use.
std::filesystem::path ProfileFile(const AppOptions& options, std::filesystem::path& newProfileFile) {
  if (!options.profileDir.empty()) return std::filesystem::path(options.profileDir) / kPrefsFileName;
  // A headless run is a test or a smoke run: it must not touch the player's profile.
  if (options.headless) return {};
  ProfileLocation location = DefaultProfileFile(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  newProfileFile = std::move(location.newFile);
  return location.file;
}

}  // namespace

ProfileLocation DefaultProfileFile(const char* xdgDataHome, const char* home) {
  const std::filesystem::path data = XdgBaseDirectory(xdgDataHome, home, ".local/share");
  if (data.empty()) return {};
  std::filesystem::path file = data / kUserFolderName / kPrefsFileName;
  std::filesystem::path earlier = data / "Gorvo" / "GorvoDefend" / kPrefsFileName;
  // With both files present the new one wins; with neither, the new one is still returned, so a
  // first profile starts there.
  if (!IsFile(file) && IsFile(earlier)) return {std::move(earlier), std::move(file)};
  return {std::move(file), {}};
}

std::filesystem::path StateLogFile(const char* xdgStateHome, const char* home) {
  const std::filesystem::path state = XdgBaseDirectory(xdgStateHome, home, ".local/state");
  if (state.empty()) return {};
  return state / kUserFolderName / "gorvo.log";
}

AppPaths ResolveAppPaths(const AppOptions& options) {
  AppPaths paths;
  paths.assetsDir = options.assetsDir;
  paths.spritesDir = options.spritesDir;
  paths.profileFile = ProfileFile(options, paths.newProfileFile);
  paths.logFile = StateLogFile(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  return paths;
}

void PrintReport(const AppPaths& paths, std::string_view version, std::FILE* out) {
  const auto line = [out](const char* what, const std::filesystem::path& path, const char* ifEmpty,
                          const char* note = "") {
    const std::string text = path.empty() ? std::string(ifEmpty) : path.string();
    std::fprintf(out, "%-14s %s%s\n", what, text.c_str(), note);
  };
  // A string_view need not end in a null character, so its length is passed along.
  std::fprintf(out, "%-14s %.*s\n", "version", static_cast<int>(version.size()), version.data());
  line("assets", paths.assetsDir, "(none)");
  line("sprites", paths.assetsDir / "sprites", "");
  line("sprites built", paths.spritesDir, "(none)");
  const bool earlier = !paths.newProfileFile.empty();
  line("profile store", paths.profileFile, "(in memory: headless without --profile-dir)",
       earlier ? " (where earlier versions kept it)" : "");
  if (earlier) line("profile later", paths.newProfileFile, "", " (once nothing is left at the earlier place)");
  line("log file", paths.logFile, "(none: no HOME or XDG_STATE_HOME)");
}

}  // namespace gorvo::app
