#include <CLI/CLI.hpp>

#include <cstdio>
#include <map>
#include <string>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/AppPaths.h"
#include "app/CheckAssets.h"
#include "app/SaveCommands.h"

#ifndef GORVO_ASSETS_DIR
#define GORVO_ASSETS_DIR "assets"
#endif
#ifndef GORVO_SPRITES_DIR
#define GORVO_SPRITES_DIR ""
#endif

int main(int argc, char** argv) {
  using gorvo::engine::LogLevel;
  const std::string version = std::string("Gorvo Defend ") + GORVO_VERSION;
  CLI::App cli{"Gorvo Defend"};
  cli.set_version_flag("--version", version);
  gorvo::app::AppOptions options;
  options.assetsDir = GORVO_ASSETS_DIR;
  options.spritesDir = GORVO_SPRITES_DIR;
  bool windowed = false;
  cli.add_flag("--headless", options.headless,
               "Run without a visible window (offscreen video, no audio device); the profile stays in memory "
               "unless --profile-dir is given");
  auto* windowedFlag = cli.add_flag("--windowed", windowed, "Run in a window (the default)");
  cli.add_flag("--fullscreen", options.fullscreen, "Run full screen (F11 or Alt+Enter toggles)")
      ->excludes(windowedFlag);
  cli.add_option("--frames", options.frames, "Run this many frames, then exit (headless frames are 1/60 s)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", options.seed, "Seed of the random source");
  cli.add_option("--width", options.width, "Window width in pixels")->check(CLI::Range(180, 8192));
  cli.add_option("--height", options.height, "Window height in pixels")->check(CLI::Range(320, 8192));
  cli.add_option("--assets", options.assetsDir, "Directory of the authored assets")->check(CLI::ExistingDirectory);
  cli.add_option("--profile-dir", options.profileDir,
                 "Directory of the profile store (prefs.db); default: the user's data directory")
      ->option_text("DIR");
  cli.add_option("--screenshot", options.screenshotPath, "Write the last frame to this PNG file");
  const std::map<std::string, LogLevel> levels = {{"debug", LogLevel::Debug},
                                                  {"info", LogLevel::Info},
                                                  {"warning", LogLevel::Warning},
                                                  {"error", LogLevel::Error},
                                                  {"off", LogLevel::Off}};
  cli.add_option("--log-level", options.logLevel,
                 "Lowest level of log lines shown and written to the log file: debug, info, warning, error, off")
      ->transform(CLI::CheckedTransformer(levels, CLI::ignore_case).description(""))
      ->option_text("LEVEL");
  cli.add_flag("--report", options.report, "Print the version and every path the game uses, then exit");
  bool checkData = false;
  cli.add_flag("--check-data", checkData, "Validate every data table under --assets, then exit (non-zero on error)");

  CLI::App* save = cli.add_subcommand("save", "Back up or move the profile store");
  save->require_subcommand(1);
  save->fallthrough();  // --profile-dir may follow the subcommand
  std::string saveFile;
  CLI::App* saveExport = save->add_subcommand("export", "Write every key and value of the profile store to FILE");
  saveExport->add_option("FILE", saveFile, "The JSON document to write")->required();
  saveExport->fallthrough();
  CLI::App* saveImport = save->add_subcommand("import", "Replace the profile store's contents with an exported FILE");
  saveImport->add_option("FILE", saveFile, "A document written by 'gorvo save export'")
      ->required()
      ->check(CLI::ExistingFile);
  saveImport->fallthrough();
  CLI11_PARSE(cli, argc, argv);

  if (checkData) return gorvo::app::CheckAssets(options.assetsDir);
  if (save->parsed()) {
    const gorvo::app::AppPaths paths = gorvo::app::ResolveAppPaths(options);
    if (paths.profileFile.empty()) {
      std::fprintf(stderr, "save: no profile store (give --profile-dir)\n");
      return 1;
    }
    return saveExport->parsed() ? gorvo::app::ExportSaveCommand(paths.profileFile, saveFile)
                                : gorvo::app::ImportSaveCommand(paths.profileFile, saveFile);
  }

  if (options.report) {
    gorvo::app::PrintReport(gorvo::app::ResolveAppPaths(options), version, stdout);
    return 0;
  }
  gorvo::app::App app(std::move(options));
  return app.Run();
}
