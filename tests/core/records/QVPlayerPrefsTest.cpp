#include "core/records/QVPlayerPrefs.h"

#include <gtest/gtest.h>

#include "ScopedGamePrefs.h"
#include "engine/base/Log.h"

namespace gorvo {
namespace {

class QVPlayerPrefsTest : public ::testing::Test {
 protected:
  testing::ScopedGamePrefs prefs;
};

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

TEST_F(QVPlayerPrefsTest, BoolsAreStoredAsIntsAndAnyNonZeroIsTrue) {
  QVPlayerPrefs::SetBool("b", true);
  EXPECT_EQ(prefs.store.GetInt("b", -1), 1);
  QVPlayerPrefs::SetBool("b", false);
  EXPECT_EQ(prefs.store.GetInt("b", -1), 0);
  EXPECT_FALSE(QVPlayerPrefs::GetBool("b", true));
  QVPlayerPrefs::SetInt("b", -7);
  EXPECT_TRUE(QVPlayerPrefs::GetBool("b"));
  EXPECT_TRUE(QVPlayerPrefs::GetBool("absent", true));
  EXPECT_EQ(QVPlayerPrefs::GetInt("b"), -7);
  EXPECT_EQ(QVPlayerPrefs::GetInt("absent", 4), 4);

  prefs.store.SetInt("wide", std::int64_t{1} << 40);  // not an int: the default
  EXPECT_EQ(QVPlayerPrefs::GetInt("wide", 3), 3);
  QVPlayerPrefs::SetString("s", "text");
  EXPECT_EQ(QVPlayerPrefs::GetString("s"), "text");
  EXPECT_EQ(QVPlayerPrefs::GetString("absent", "none"), "none");
}

}  // namespace
}  // namespace gorvo
