/*
 * Checks that listeners may change the subscriptions of an EventBus or an Event while it is
 * calling them: removed ones are skipped at once, added ones wait for the next round. The
 * addresses of local ints serve as owner keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/EventBus.h"

using namespace gorvo::engine;

TEST(EventBus, ListenerMayUnsubscribeItselfOrAnotherDuringEmit) {
  EventBus bus;
  std::vector<std::string> calls;
  int a = 0, b = 0, c = 0;
  bus.Subscribe("E", &a, [&] {
    calls.push_back("a");
    bus.Unsubscribe("E", &a);  // itself
    bus.Unsubscribe("E", &b);  // a later listener: must not run in this emit
  });
  bus.Subscribe("E", &b, [&] { calls.push_back("b"); });
  bus.Subscribe("E", &c, [&] {
    calls.push_back("c");
    bus.Subscribe("E", &a, [&] { calls.push_back("late"); });  // waits for the next emit
  });
  bus.Emit("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
  calls.clear();
  bus.Emit("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"c", "late"}));
  // Left are c, the late listener from the first emit and another that c added during the second;
  // one owner may hold several.
  EXPECT_EQ(bus.ListenerCount("E"), 3u);
}

TEST(EventBus, DataTravelsWithTheEventAndUnknownEventsAreLost) {
  EventBus bus;
  int owner = 0;
  float got = 0;
  bus.Subscribe("POS", &owner, [&](const std::any& data) { got = std::any_cast<float>(data); });
  bus.Emit("NOBODY");
  // any_cast needs the exact type, so this must be a float literal; a double would throw.
  bus.Emit("POS", std::any(2.5f));
  EXPECT_EQ(got, 2.5f);
  bus.UnsubscribeAll(&owner);
  EXPECT_EQ(bus.ListenerCount("POS"), 0u);
}

TEST(Event, HandlersRemovedDuringRaiseAreSkippedAndAddedOnesWait) {
  Event<int> e;
  std::vector<int> seen;
  int x = 0, y = 0;
  e.Add(&x, [&](int v) {
    seen.push_back(v);
    e.Remove(&y);
    e.Add(&x, [&](int w) { seen.push_back(w * 10); });
  });
  e.Add(&y, [&](int v) { seen.push_back(-v); });
  e.Raise(1);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  // Removes both handlers of x, the original and the one added during Raise.
  e.Remove(&x);
  EXPECT_EQ(e.count(), 0u);
}
