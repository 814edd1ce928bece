/*
 * Checks the typed wrapper over the preferences store: which stored text counts as a float, how
 * bools and ints mix, and when the fallback is returned. The fixture tests write to the store and
 * read through QVPlayerPrefs, or the reverse, so the stored form is tested as well as the result.
 * The last test opens its own database files and points the wrapper at them with SetGamePrefs,
 * which must be set before the wrapper is used and cleared before that store is destroyed.
 */
#include "core/records/QVPlayerPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ScopedGamePrefs.h"
#include "core/common/Constant.h"
#include "core/common/GamePrefs.h"
#include "engine/base/Log.h"
#include "engine/storage/ScratchDirectory.h"

namespace gorvo {
namespace {

class QVPlayerPrefsTest : public ::testing::Test {
 protected:
  testing::ScopedGamePrefs prefs;
};

// A comma counts as the decimal point and outer spaces are ignored, so " 3,75 " gives 3.75. With
// two commas the text is no number: the result is 0 and one log line says so.
TEST_F(QVPlayerPrefsTest, FloatsReadTheSameWithACommaOrAPoint) {
  struct Case {
    const char* stored;
    float expected;
  };
  for (const Case& c : {Case{"1.5", 1.5f}, Case{"1,5", 1.5f}, Case{"-0,25", -0.25f}, Case{" 3,75 ", 3.75f},
                        Case{"+2", 2.0f}, Case{"1e3", 1000.0f}}) {
    SCOPED_TRACE(c.stored);
    prefs.store.SetString("k", c.stored);
    EXPECT_EQ(QVPlayerPrefs::GetFloat("k"), c.expected);
  }
  EXPECT_EQ(QVPlayerPrefs::GetFloat("absent"), 0.0f);

  engine::LogCapture log;
  prefs.store.SetString("k", "1,5,0");
  EXPECT_EQ(QVPlayerPrefs::GetFloat("k"), 0.0f);
  EXPECT_EQ(log.Count("not a number"), 1);
}

TEST_F(QVPlayerPrefsTest, FloatsAreWrittenAsInvariantTextThatReadsBackExactly) {
  for (float value : {0.1f, -1234.5f, 3.4e38f, 1e-20f}) {
    ASSERT_TRUE(QVPlayerPrefs::SetFloat("f", value));
    EXPECT_EQ(prefs.store.GetString("f").find(','), std::string::npos);
    EXPECT_EQ(QVPlayerPrefs::GetFloat("f"), value);
  }
  QVPlayerPrefs::SetFloat("f", 0.5f);
  EXPECT_EQ(prefs.store.GetString("f"), "0.5");
}

TEST_F(QVPlayerPrefsTest, BoolsAreStoredAsBooleansAndIntsStillRead) {
  QVPlayerPrefs::SetBool("b", true);
  EXPECT_EQ(prefs.store.Get("b"), engine::PreferenceValue(true));
  QVPlayerPrefs::SetBool("b", false);
  EXPECT_EQ(prefs.store.Get("b"), engine::PreferenceValue(false));
  // Where false is expected from a stored value the fallback is true, so a value that was ignored
  // would show.
  EXPECT_FALSE(QVPlayerPrefs::GetBool("b", true));
  QVPlayerPrefs::SetInt("b", -7);
  EXPECT_TRUE(QVPlayerPrefs::GetBool("b"));
  QVPlayerPrefs::SetInt("b", 0);
  EXPECT_FALSE(QVPlayerPrefs::GetBool("b", true));
  prefs.store.SetString("b", "1");
  EXPECT_FALSE(QVPlayerPrefs::GetBool("b"));
  EXPECT_TRUE(QVPlayerPrefs::GetBool("absent", true));
  QVPlayerPrefs::SetInt("i", -7);
  EXPECT_EQ(QVPlayerPrefs::GetInt("i"), -7);
  EXPECT_EQ(QVPlayerPrefs::GetInt("absent", 4), 4);

  // 2^40 does not fit an int, and cutting it to its low 32 bits would give 0, so the fallback 3
  // must come back instead.
  prefs.store.SetInt("wide", std::int64_t{1} << 40);  // not an int: the default
  EXPECT_EQ(QVPlayerPrefs::GetInt("wide", 3), 3);
  QVPlayerPrefs::SetString("s", "text");
  EXPECT_EQ(QVPlayerPrefs::GetString("s"), "text");
  EXPECT_EQ(QVPlayerPrefs::GetString("absent", "none"), "none");
}

// The consent flags are written by start-up (the store directly) and by the consent popup and
// the ad integration (this wrapper), and read by all three: every pair must agree, and keep
// agreeing once the store has been closed and opened again.
TEST(ConsentKeys, ReadBackAsGivenThroughEveryWriterAndReaderAfterReopening) {
  using Writer = void (*)(engine::PreferencesStore&, const std::string&, bool);
  using Reader = bool (*)(const engine::PreferencesStore&, const std::string&, bool fallback);
  // ASSERT_TRUE returns from the function it is in, which is why the writers return void.
  const std::pair<const char*, Writer> writers[] = {
      {"store", [](engine::PreferencesStore& s, const std::string& k, bool v) { ASSERT_TRUE(s.SetBool(k, v)); }},
      {"QVPlayerPrefs",
       [](engine::PreferencesStore&, const std::string& k, bool v) { ASSERT_TRUE(QVPlayerPrefs::SetBool(k, v)); }}};
  const std::pair<const char*, Reader> readers[] = {
      {"store", [](const engine::PreferencesStore& s, const std::string& k, bool f) { return s.GetBool(k, f); }},
      {"QVPlayerPrefs",
       [](const engine::PreferencesStore&, const std::string& k, bool f) { return QVPlayerPrefs::GetBool(k, f); }},
      {"ACTIVE_CONSENT", [](const engine::PreferencesStore& s, const std::string& k, bool f) {
         // Reads CONSENT_SETUP only, with its own default (true).
         return k == Constant::CONSENT_SETUP() ? Constant::ACTIVE_CONSENT(s) : s.GetBool(k, f);
       }}};
  engine::testing::ScratchDirectory dir;
  // Two keys, two writers and two values give eight rounds, each checked by three readers.
  for (const std::string& key : {Constant::GDPR_SHOWED(), Constant::CONSENT_SETUP()})
    for (const auto& [writerName, write] : writers)
      for (bool given : {false, true}) {
        SCOPED_TRACE(key + " written " + (given ? "true" : "false") + " by " + writerName);
        const auto file = dir / "prefs.db";
        // Each round starts without a file, so the value read back can only come from this round's
        // writer.
        std::filesystem::remove(file);
        {
          engine::PreferencesStore store(file);
          SetGamePrefs(&store);
          write(store, key, given);
          // Cleared before the block ends, or the global pointer would outlive the store. Leaving
          // the block closes the store, so the readers see what the file kept.
          SetGamePrefs(nullptr);
        }
        engine::PreferencesStore reopened(file);
        SetGamePrefs(&reopened);
        // The fallback is the opposite of what was written, so a lost value fails. ACTIVE_CONSENT
        // has its own default of true, so for it only the rounds that write false can show a loss.
        for (const auto& [readerName, read] : readers) EXPECT_EQ(read(reopened, key, !given), given) << readerName;
        SetGamePrefs(nullptr);
      }
}

}  // namespace
}  // namespace gorvo
