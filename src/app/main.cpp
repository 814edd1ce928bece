#include <CLI/CLI.hpp>

#include <cstdio>

#include "engine/scene/Scene.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

int RunHeadless(int frames, std::uint64_t seed) {
  gorvo::engine::Scene scene(seed);
  for (int i = 0; i < frames; ++i) scene.Tick(kFrameSeconds);
  std::printf("headless: ran %d frames\n", frames);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Gorvo Defend"};
  app.set_version_flag("--version", std::string("Gorvo Defend ") + GORVO_VERSION);
  bool headless = false;
  int frames = 0;
  std::uint64_t seed = 1;
  app.add_flag("--headless", headless, "Run without a window");
  app.add_option("--frames", frames, "Run this many frames of 1/60 s, then exit")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", seed, "Seed of the random source");
  CLI11_PARSE(app, argc, argv);

  if (headless) return RunHeadless(frames, seed);
  std::fprintf(stderr, "gorvo: the window front end is not built yet; use --headless --frames N\n");
  return 2;
}
