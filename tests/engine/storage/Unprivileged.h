#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

namespace gorvo::engine::testing {

// Runs `body` where file permissions apply: as it is for an ordinary user, and for root (who
// may write anywhere) in a child process running as nobody. The child's failures print there
// and fail the test here.
inline void RunUnprivileged(const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork failed";
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
    if (dropped) body();
    std::fflush(nullptr);
    ::_exit(!dropped ? 2 : ::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged child did not exit";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged run failed (2: could not drop to nobody)";
}

}  // namespace gorvo::engine::testing
