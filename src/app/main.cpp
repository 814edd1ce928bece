/*
 * Turns the command line into one action and the process exit code. The build's directories go in
 * as defaults, ParseCommandLine returns the action with its options, and the switch finishes every
 * action but Play by returning. Play alone goes on to the display check and the App.
 */
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/AppPaths.h"
#include "app/CheckAssets.h"
#include "app/CommandLine.h"
#include "app/SaveCommands.h"

#ifndef GORVO_ASSETS_DIR
// Used when the build names no directory; the path is then relative to the working directory.
#define GORVO_ASSETS_DIR "assets"
#endif
#ifndef GORVO_SPRITES_DIR
#define GORVO_SPRITES_DIR ""
#endif

int main(int argc, char** argv) {
  using gorvo::app::Command;
  const std::string version = std::string("Gorvo Defend ") + GORVO_VERSION;
  gorvo::app::AppOptions defaults;
  defaults.assetsDir = GORVO_ASSETS_DIR;
  defaults.spritesDir = GORVO_SPRITES_DIR;
  Command command = gorvo::app::ParseCommandLine(argc, argv, version, std::move(defaults), std::cout, std::cerr);

  switch (command.action) {
    case Command::Action::Exit:
      return command.exitCode;
    case Command::Action::CheckData:
      return gorvo::app::CheckAssets(command.options.assetsDir);
    case Command::Action::ListScenarios:
      return gorvo::app::ListScenarios(command.options.assetsDir);
    case Command::Action::SaveExport:
    case Command::Action::SaveImport: {
      const gorvo::app::AppPaths paths = gorvo::app::ResolveAppPaths(command.options);
      // Export and import both work on the profile file, so they stop here without a path to it.
      if (paths.profileFile.empty()) {
        std::fprintf(stderr, "save: no profile store (give --profile-dir)\n");
        return 1;
      }
      return command.action == Command::Action::SaveExport
                 ? gorvo::app::ExportSaveCommand(paths.profileFile, command.saveFile)
                 : gorvo::app::ImportSaveCommand(paths.profileFile, command.saveFile);
    }
    case Command::Action::Report:
      gorvo::app::PrintReport(gorvo::app::ResolveAppPaths(command.options), version, stdout);
      return 0;
    case Command::Action::Play:
      break;
  }
  // Checked only after the switch, so the other actions are not held up by a missing display.
  const std::string noDisplay =
      gorvo::app::NoDisplayError(command.options, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
  if (!noDisplay.empty()) {
    std::fprintf(stderr, "%s\n", noDisplay.c_str());
    return 1;
  }
  // The options are moved out here, so nothing after this may read them from command.
  gorvo::app::App app(std::move(command.options));
  return app.Run();
}
