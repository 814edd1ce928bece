/*
 * Checks when routines on scene components resume, what stops them and what happens to nested
 * ones. A test builds a Scene, adds a component whose member coroutines record their progress in
 * its fields, passes one to StartRoutine and then moves time on by hand through Tick. Nothing
 * waits on a real clock, so results are counted in frames: at 1/60 s a frame, 0.5 s is 30 of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {
constexpr double kFrame = 1.0 / 60.0;

void RunFrames(Scene& s, int n) {
  for (int i = 0; i < n; ++i) s.Tick(kFrame);
}

struct Host : Component {
  std::vector<std::string> log;
  int ticks = 0;

  Routine Steps() {
    log.push_back("start");
    co_await WaitForSeconds{0.5};
    log.push_back("scaled");
    co_await WaitForSecondsRealtime{0.5};
    log.push_back("realtime");
    co_await NextFrame{};
    log.push_back("next");
    co_await EndOfFrame{};
    log.push_back("end");
  }
  // Never returns, so it ends only by being stopped. The increment comes before the wait, so ticks
  // goes up as soon as the body starts.
  Routine Forever() {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  // The name is taken by value so that the coroutine frame keeps its own copy across the wait.
  Routine Child(std::string name) {
    log.push_back(name + ".in");
    co_await WaitForSeconds{0.1};
    log.push_back(name + ".out");
  }
  Routine Parent() {
    co_await Child("a");
    co_await Child("b");
    log.push_back("parent.done");
  }
};
}  // namespace

TEST(Routine, WaitsResumeInOrderAndTheBodyStartsAtOnce) {
  Scene scene;
  Host* h = scene.CreateObject("h")->AddComponent<Host>();
  RoutineId id = h->StartRoutine(h->Steps());
  EXPECT_EQ(h->log, (std::vector<std::string>{"start"}));
  RunFrames(scene, 29);
  EXPECT_EQ(h->log.size(), 1u);
  RunFrames(scene, 1);
  EXPECT_EQ(h->log.back(), "scaled");
  // 30 frames cover the realtime wait and one more NextFrame, which leaves one to spare for
  // EndOfFrame.
  RunFrames(scene, 32);
  EXPECT_EQ(h->log, (std::vector<std::string>{"start", "scaled", "realtime", "next", "end"}));
  EXPECT_FALSE(scene.routines().IsRunning(id));
}

TEST(Routine, TimeScaleZeroStopsScaledWaitsButNotRealtimeOnes) {
  Scene scene;
  Host* h = scene.CreateObject("h")->AddComponent<Host>();
  scene.clock().SetTimeScale(0);
  h->StartRoutine(h->Steps());
  RunFrames(scene, 120);
  EXPECT_EQ(h->log, (std::vector<std::string>{"start"}));

  // Steps never gets past its scaled wait here, so the realtime wait needs a routine of its own.
  struct RealOnly : Component {
    bool done = false;
    Routine Run() {
      co_await WaitForSecondsRealtime{0.5};
      done = true;
    }
  };
  RealOnly* r = scene.CreateObject("r")->AddComponent<RealOnly>();
  r->StartRoutine(r->Run());
  RunFrames(scene, 30);
  EXPECT_TRUE(r->done);
}

TEST(Routine, StopsWhenItsComponentIsDisabledDirectlyOrThroughAParent) {
  enum class How { DisableComponent, DeactivateObject, DeactivateParent, Destroy };
  for (How how : {How::DisableComponent, How::DeactivateObject, How::DeactivateParent, How::Destroy}) {
    Scene scene;
    GameObject* parent = scene.CreateObject("p");
    GameObject* go = scene.CreateObject("h", &parent->transform());
    Host* h = go->AddComponent<Host>();
    h->StartRoutine(h->Forever());
    RunFrames(scene, 3);
    const int before = h->ticks;
    switch (how) {
      case How::DisableComponent:
        h->SetEnabled(false);
        break;
      case How::DeactivateObject:
        go->SetActive(false);
        break;
      case How::DeactivateParent:
        parent->SetActive(false);
        break;
      case How::Destroy:
        scene.Destroy(go);
        break;
    }
    RunFrames(scene, 3);
    EXPECT_EQ(scene.routines().runningCount(), 0u) << static_cast<int>(how);
    // After Destroy the component may be gone, so h must not be read; the running count above is
    // the whole check.
    if (how != How::Destroy) {
      EXPECT_EQ(h->ticks, before);
      // Re-enabling does not bring the old routine back.
      h->SetEnabled(true);
      go->SetActive(true);
      parent->SetActive(true);
      RunFrames(scene, 3);
      EXPECT_EQ(h->ticks, before);
    }
  }
}

TEST(Routine, AwaitedRoutinesRunToTheirEndBeforeTheCallerGoesOn) {
  Scene scene;
  Host* h = scene.CreateObject("h")->AddComponent<Host>();
  h->StartRoutine(h->Parent());
  RunFrames(scene, 20);
  EXPECT_EQ(h->log, (std::vector<std::string>{"a.in", "a.out", "b.in", "b.out", "parent.done"}));
  EXPECT_EQ(scene.routines().runningCount(), 0u);
}

TEST(Routine, StoppingANestedRoutineDestroysEveryFrame) {
  // Lives as a local in a coroutine, so the count drops when the body ends or its suspended frame
  // is destroyed.
  struct Tracked {
    int* alive;
    explicit Tracked(int* a) : alive(a) { ++*alive; }
    ~Tracked() { --*alive; }
  };
  struct Nest : Component {
    int alive = 0;
    Routine Inner() {
      Tracked t(&alive);
      co_await WaitUntil{[] { return false; }};
    }
    Routine Outer() {
      Tracked t(&alive);
      co_await Inner();
    }
  };
  Scene scene;
  Nest* n = scene.CreateObject("n")->AddComponent<Nest>();
  n->StartRoutine(n->Outer());
  RunFrames(scene, 2);
  EXPECT_EQ(n->alive, 2);
  n->StopAllRoutines();
  // Read with no tick in between: the stop itself has to destroy Inner's frame and the Outer frame
  // waiting on it.
  EXPECT_EQ(n->alive, 0);
}

TEST(Routine, ARoutineThatDisablesItsOwnerStopsAtItsNextWait) {
  struct SelfStop : Component {
    int after = 0;
    Routine Run() {
      co_await NextFrame{};
      SetEnabled(false);
      ++after;  // still runs: the frame cannot be destroyed while it runs
      // The routine is suspended here when the stop takes hold, so after stays at 1 through the
      // other four frames.
      co_await NextFrame{};
      ++after;
    }
  };
  Scene scene;
  SelfStop* s = scene.CreateObject("s")->AddComponent<SelfStop>();
  s->StartRoutine(s->Run());
  RunFrames(scene, 5);
  EXPECT_EQ(s->after, 1);
  EXPECT_EQ(scene.routines().runningCount(), 0u);
}

TEST(Routine, StartingOnAnInactiveComponentDoesNothing) {
  Scene scene;
  GameObject* go = scene.CreateObject("h");
  Host* h = go->AddComponent<Host>();
  go->SetActive(false);
  // Forever raises ticks before its first wait, so 0 shows that the body never began, even though
  // the coroutine was created.
  EXPECT_TRUE(h->StartRoutine(h->Forever()).IsNull());
  EXPECT_EQ(h->ticks, 0);
}
