/*
 * Pins down where the log and the profile are stored. The path functions take the environment
 * values as arguments, so most cases are plain strings and the process environment stays
 * untouched. Only the test of the earlier profile place needs real files, which it creates in a
 * scratch home directory. The last test checks how command options override the default place.
 */
#include "app/AppPaths.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/ScratchDirectory.h"

namespace gorvo::app {
namespace {

using engine::testing::ScratchDirectory;

TEST(AppPaths, TheLogFileFollowsTheXdgStateRules) {
  struct Case {
    const char* name;
    const char* xdgStateHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"XDG_STATE_HOME set", "/var/state", "/home/a", "/var/state/gorvo-defend/gorvo.log"},
      {"unset: under HOME", nullptr, "/home/a", "/home/a/.local/state/gorvo-defend/gorvo.log"},
      {"empty counts as unset", "", "/home/a", "/home/a/.local/state/gorvo-defend/gorvo.log"},
      {"a relative one is ignored", "state", "/home/a", "/home/a/.local/state/gorvo-defend/gorvo.log"},
      {"neither: no file", nullptr, nullptr, ""},
      {"empty HOME: no file", nullptr, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty expected string stands for an empty path, which means that no log file is used.
    EXPECT_EQ(StateLogFile(c.xdgStateHome, c.home).string(), c.expected);
  }
}

TEST(AppPaths, TheProfileSitsBesideTheLogUnderOneName) {
  EXPECT_EQ(DefaultProfileFile("/var/data", "/home/a").file, "/var/data/gorvo-defend/prefs.db");
  EXPECT_EQ(DefaultProfileFile(nullptr, "/home/a").file, "/home/a/.local/share/gorvo-defend/prefs.db");
  // A relative data directory is passed over in favour of HOME, the same rule as for the log.
  EXPECT_EQ(DefaultProfileFile("data", "/home/a").file, "/home/a/.local/share/gorvo-defend/prefs.db");
  EXPECT_TRUE(DefaultProfileFile(nullptr, nullptr).file.empty());
  // Compares only the last folder name, since the log lives under the state directory and the
  // profile under the data directory.
  EXPECT_EQ(StateLogFile(nullptr, "/home/a").parent_path().filename(),
            DefaultProfileFile(nullptr, "/home/a").file.parent_path().filename());
}

TEST(AppPaths, AProfileAtTheEarlierPlaceIsKeptUntilOneExistsAtTheNew) {
  const ScratchDirectory home;
  const std::string homeText = home.path().string();
  const std::filesystem::path earlier = home / ".local/share/Gorvo/GorvoDefend/prefs.db";
  const std::filesystem::path current = home / ".local/share/gorvo-defend/prefs.db";

  // The three stages build on one another: no profile, then only the earlier one, then both. Their
  // order matters because each stage keeps the files of the one before.
  ProfileLocation nothingYet = DefaultProfileFile(nullptr, homeText.c_str());
  EXPECT_EQ(nothingYet.file, current);
  EXPECT_TRUE(nothingYet.newFile.empty());

  home.Write(".local/share/Gorvo/GorvoDefend/prefs.db", "old progress");
  ProfileLocation onlyEarlier = DefaultProfileFile(nullptr, homeText.c_str());
  EXPECT_EQ(onlyEarlier.file, earlier);
  // newFile is filled only while the earlier profile is in use; in the other two stages file
  // already names the current place.
  EXPECT_EQ(onlyEarlier.newFile, current);
  EXPECT_EQ(ScratchDirectory::Read(earlier), "old progress") << "never moved or changed";
  // Looks for the folder rather than the file, so even an empty directory left by the lookup would
  // fail.
  EXPECT_FALSE(std::filesystem::exists(current.parent_path())) << "nothing made at the new place";

  home.Write(".local/share/gorvo-defend/prefs.db", "new progress");
  ProfileLocation both = DefaultProfileFile(nullptr, homeText.c_str());
  EXPECT_EQ(both.file, current);
  EXPECT_TRUE(both.newFile.empty());
}

TEST(AppPaths, FlagsComeBeforeTheDefaultProfile) {
  AppOptions options;
  options.profileDir = "/tmp/somewhere";
  EXPECT_EQ(ResolveAppPaths(options).profileFile, "/tmp/somewhere/prefs.db");
  // Cleared so that headless alone decides the next result.
  options.profileDir.clear();
  options.headless = true;
  EXPECT_TRUE(ResolveAppPaths(options).profileFile.empty()) << "a headless run keeps the profile in memory";
}

}  // namespace
}  // namespace gorvo::app
