#include "app/AppPaths.h"

#include <gtest/gtest.h>

using gorvo::app::StateLogFile;

namespace {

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
    EXPECT_EQ(StateLogFile(c.xdgStateHome, c.home).string(), c.expected);
  }
}

}  // namespace
