#include <CLI/CLI.hpp>

#include <map>
#include <string>

#include "app/App.h"
#include "app/AppOptions.h"

#ifndef GORVO_ASSETS_DIR
#define GORVO_ASSETS_DIR "assets"
#endif

int main(int argc, char** argv) {
  using gorvo::engine::LogLevel;
  CLI::App cli{"Gorvo Defend"};
  cli.set_version_flag("--version", std::string("Gorvo Defend ") + GORVO_VERSION);
  gorvo::app::AppOptions options;
  options.assetsDir = GORVO_ASSETS_DIR;
  bool windowed = false;
  cli.add_flag("--headless", options.headless, "Run without a visible window (offscreen video, no audio device)");
  auto* windowedFlag = cli.add_flag("--windowed", windowed, "Run in a window (the default)");
  cli.add_flag("--fullscreen", options.fullscreen, "Run full screen")->excludes(windowedFlag);
  cli.add_option("--frames", options.frames, "Run this many frames, then exit (headless frames are 1/60 s)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", options.seed, "Seed of the random source");
  cli.add_option("--width", options.width, "Window width in pixels")->check(CLI::Range(180, 8192));
  cli.add_option("--height", options.height, "Window height in pixels")->check(CLI::Range(320, 8192));
  cli.add_option("--assets", options.assetsDir, "Directory of the authored assets")->check(CLI::ExistingDirectory);
  cli.add_option("--screenshot", options.screenshotPath, "Write the last frame to this PNG file");
  const std::map<std::string, LogLevel> levels = {{"debug", LogLevel::Debug},
                                                  {"info", LogLevel::Info},
                                                  {"warning", LogLevel::Warning},
                                                  {"error", LogLevel::Error},
                                                  {"off", LogLevel::Off}};
  cli.add_option("--log-level", options.logLevel, "Lowest level of log lines shown: debug, info, warning, error, off")
      ->transform(CLI::CheckedTransformer(levels, CLI::ignore_case).description(""))
      ->option_text("LEVEL");
  CLI11_PARSE(cli, argc, argv);

  gorvo::app::App app(std::move(options));
  return app.Run();
}
