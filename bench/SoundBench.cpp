#include <benchmark/benchmark.h>

#include <filesystem>

#include "AllocationCounter.h"
#include "presentation/AudioSourcePoolingObj.h"
#include "combat/pooling/ObjectPooler.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/synth/ClipBank.h"
#include "engine/scene/Scene.h"
#include "presentation/SoundManager.h"

namespace {

using namespace gorvo;
using namespace gorvo::engine;

constexpr double kFrame = 1.0 / 60.0;

// A busy battle frame: every frame a burst of effect requests across a few clips (most of them
// dropped by the window and the per-clip limit), sources taken from and coming back to the
// object pools as clips end.
void BM_SoundFxBurstFrame(benchmark::State& state) {
  AudioClipRegistry clips;
  const AudioClip* burst[] = {&clips.Register("hit", 0.1), &clips.Register("coin_pickup", 0.26),
                              &clips.Register("shoot_rifle", 0.12), &clips.Register("enemy_death", 0.24),
                              &clips.Register("exp_pickup", 0.12)};
  Scene scene;
  scene.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
  SoundManager* sound = scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
  sound->audioPrefabs = AudioSourceTemplate();
  sound->Init();
  const auto frame = [&] {
    for (int i = 0; i < 40; ++i) sound->PlaySoundFx(burst[i % 5], false);
    sound->PlayRevicedExpSound();
    scene.Tick(kFrame);
  };
  for (int i = 0; i < 120; ++i) frame();  // warm the pool and the timer slots
  const gorvo::bench::AllocationScope allocations;
  for (auto _ : state) frame();
  const auto allocated = static_cast<double>(allocations.Count());
  state.counters["allocs_per_frame"] = allocated / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SoundFxBurstFrame);

// Start-up cost of synthesising every shipped sound (paid once, when a device opens).
void BM_RenderShippedSounds(benchmark::State& state) {
  Result<ClipBank> bank = LoadClipBank(std::filesystem::path(GORVO_SOURCE_DIR) / "assets");
  if (!bank) {
    state.SkipWithError(bank.error().c_str());
    return;
  }
  double seconds = 0.0;
  for (auto _ : state) {
    seconds = 0.0;
    for (const ClipBank::Entry& e : bank->entries()) {
      const Pcm pcm = bank->Render(e);
      benchmark::DoNotOptimize(pcm.samples.data());
      seconds += pcm.seconds();
    }
  }
  state.counters["audio_seconds"] = seconds;
}
BENCHMARK(BM_RenderShippedSounds)->Unit(benchmark::kMillisecond);

}  // namespace
