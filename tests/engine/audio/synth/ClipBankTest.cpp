/*
 * Loads sound and music files into a ClipBank, renders them to PCM and measures the samples. The
 * first test runs over the assets in the source tree, so a new or edited sound is held to the same
 * limits on level, offset and clicks. The others write small files to a scratch directory and
 * check that a failed load lists each problem by its path. Both sounds and sounds/music must exist
 * for a load to succeed.
 */
#include "engine/audio/synth/ClipBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/storage/ScratchDirectory.h"

using namespace gorvo::engine;
using gorvo::engine::testing::ScratchDirectory;

namespace {

struct Levels {
  double peak = 0.0;  // fraction of full scale
  double rmsDb = -200.0;
  double mean = 0.0;    // an offset thumps where a sound starts and stops
  int largestStep = 0;  // between neighbouring frames of one channel
};

// Gathers the figures in one pass over the interleaved samples. The pcm needs at least one sample,
// since both averages divide by the sample count.
Levels Measure(const Pcm& pcm) {
  Levels l;
  double sum = 0.0;
  double total = 0.0;
  const size_t ch = static_cast<size_t>(pcm.channels);
  for (size_t i = 0; i < pcm.samples.size(); ++i) {
    const double v = pcm.samples[i] / 32767.0;
    l.peak = std::max(l.peak, std::abs(v));
    sum += v * v;
    total += v;
    // Samples of one channel lie ch apart, so the first frame has no predecessor to compare with.
    if (i >= ch) l.largestStep = std::max(l.largestStep, std::abs(pcm.samples[i] - pcm.samples[i - ch]));
  }
  // The tiny term keeps the logarithm finite: pure silence gives 10 * log10(1e-20) = -200 dB.
  l.rmsDb = 10.0 * std::log10(sum / static_cast<double>(pcm.samples.size()) + 1e-20);
  l.mean = total / static_cast<double>(pcm.samples.size());
  return l;
}

TEST(ClipBank, ShippedSoundsLoadAndRenderAtSaneLevels) {
  Result<ClipBank> bank = LoadClipBank(std::filesystem::path(GORVO_SOURCE_DIR) / "assets");
  ASSERT_TRUE(bank.ok()) << bank.error();
  ASSERT_NE(bank->Find("music/home"), nullptr);
  ASSERT_NE(bank->Find("music/battle"), nullptr);
  AudioClipRegistry registry;
  RegisterClips(bank.value(), registry);
  EXPECT_EQ(registry.size(), bank->entries().size());

  for (const ClipBank::Entry& e : bank->entries()) {
    SCOPED_TRACE(e.name);
    const Pcm pcm = bank->Render(e);
    const AudioClip* clip = registry.Find(e.name);
    ASSERT_NE(clip, nullptr);
    // The registered length must match the rendered one, because a source ends its clip by that
    // length and not by the samples.
    EXPECT_DOUBLE_EQ(clip->length, pcm.seconds());
    EXPECT_EQ(clip->sampleId, bank->SampleId(e));
    const Levels l = Measure(pcm);
    EXPECT_LT(l.peak, 0.95) << "too hot: clips when mixed";
    EXPECT_GT(l.rmsDb, -32.0) << "too quiet";
    EXPECT_LT(l.rmsDb, -10.0) << "too loud";
    EXPECT_LT(std::abs(l.mean), 0.01) << "offset from zero";
    const size_t ch = static_cast<size_t>(pcm.channels);
    // Music loops, so its last frame has to lead into its first with a jump no larger than those
    // inside the clip. Other sounds play from and to silence, so both ends must be near 0 instead.
    if (std::holds_alternative<MusicPattern>(e.sound)) {
      EXPECT_GE(pcm.seconds(), 8.0);
      EXPECT_LE(pcm.seconds(), 30.0);
      for (size_t c = 0; c < ch; ++c)
        EXPECT_LE(std::abs(pcm.samples[c] - pcm.samples[pcm.samples.size() - ch + c]), l.largestStep)
            << "the loop point clicks";
    } else {
      for (size_t c = 0; c < ch; ++c) {
        EXPECT_LT(std::abs(pcm.samples[c]), 200);
        EXPECT_LT(std::abs(pcm.samples[pcm.samples.size() - ch + c]), 200);
      }
    }
  }
}

TEST(ClipBank, EveryBadFileIsReportedByItsPathAndNothingLoads) {
  ScratchDirectory dir;
  dir.Write("sounds/good.json", R"({"duration": 0.1, "layers": [{"wave": "sine"}]})");
  dir.Write("sounds/bad.json", R"({"duration": 0.1, "layers": [{"wave": "sine", "envelope": {"attack": -1}}]})");
  dir.Write("sounds/music/broken.json", R"({"tempo": 90, "bars": 1, "instruments": {}, "tracks": []})");
  // A file that is not JSON is passed over: it appears in no error and adds no entry once the bad
  // files are gone.
  dir.Write("sounds/notes.txt", "not a sound");
  Result<ClipBank> bank = LoadClipBank(dir.path());
  ASSERT_FALSE(bank.ok());
  EXPECT_NE(bank.error().find("sounds/bad.json: /layers/0/envelope/attack: expected a number in [0, 10]"),
            std::string::npos)
      << bank.error();
  EXPECT_NE(bank.error().find("sounds/music/broken.json: /instruments: expected at least one instrument"),
            std::string::npos)
      << bank.error();
  EXPECT_EQ(bank.error().find("good.json"), std::string::npos);

  // Only the files are removed. The empty sounds/music folder stays, and without it the second
  // load would fail.
  std::filesystem::remove(dir / "sounds/bad.json");
  std::filesystem::remove(dir / "sounds/music/broken.json");
  bank = LoadClipBank(dir.path());
  ASSERT_TRUE(bank.ok()) << bank.error();
  ASSERT_EQ(bank->entries().size(), 1u);
  EXPECT_EQ(bank->entries()[0].name, "good");
}

TEST(ClipBank, AMissingFolderIsRefusedByName) {
  ScratchDirectory dir;
  Result<ClipBank> bank = LoadClipBank(dir.path());
  ASSERT_FALSE(bank.ok());
  EXPECT_EQ(bank.error(), "sounds: missing folder\nsounds/music: missing folder");

  // Writing this file creates sounds but not sounds/music, so just one of the two errors remains.
  dir.Write("sounds/good.json", R"({"duration": 0.1, "layers": [{"wave": "sine"}]})");
  bank = LoadClipBank(dir.path());
  ASSERT_FALSE(bank.ok());
  EXPECT_EQ(bank.error(), "sounds/music: missing folder");
}

}  // namespace
