#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "app/AppOptions.h"

namespace gorvo::app {

// What the command line asks for.
struct Command {
  enum class Action { Play, CheckData, Report, SaveExport, SaveImport, ListScenarios, Exit };

  Action action = Action::Play;
  AppOptions options;
  std::string saveFile;  // the FILE of save export and save import
  int exitCode = 0;      // Action::Exit: help or version shown (0), or a command-line error (non-zero)
};

// The --scenario value that lists the scenarios instead of playing one.
inline constexpr std::string_view kListScenarios = "list";

// Reads argv over `defaults`. Help and the version go to `out`, errors to `err`, each error
// naming the flag and what it takes ("--frames: expected a whole number ≥ 0, got 'abc'").
Command ParseCommandLine(int argc, const char* const* argv, std::string_view version, AppOptions defaults,
                         std::ostream& out, std::ostream& err);

// A run with a window needs a display. Without one SDL would fall back to drawing nowhere and
// the game would run unseen for ever, so the run is refused: the message saying so, or empty
// when the run is headless or $DISPLAY or $WAYLAND_DISPLAY is set (an empty value counts as unset).
std::string NoDisplayError(const AppOptions& options, const char* display, const char* waylandDisplay);

}  // namespace gorvo::app
