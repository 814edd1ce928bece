#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {

// Frames of 1/8 s add up exactly in floating point.
constexpr double kFrame = 0.125;

class TweenManagerTest : public ::testing::Test {
 protected:
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) scene.Tick(kFrame);
  }
  float X() const { return go->transform().position().x; }

  Scene scene;
  TweenManager& tweens = scene.tweens();
  GameObject* go = scene.CreateObject("target");
};

TEST_F(TweenManagerTest, SpeedBasedTakesDistanceOverSpeedFromWhereItStarts) {
  struct Case {
    const char* name;
    std::function<Tween(GameObject&)> start;
    float seconds;
  };
  const std::vector<Vec3> waypoints{{0, 3, 0}, {4, 3, 0}};
  const Case cases[] = {
      {"move 10 at 5",
       [&](GameObject& g) {
         return tweens.Move(g, {10, 0, 0}, 5.0f);
       },
       2.0f},
      {"relative spin 7200 at 720", [&](GameObject& g) { return tweens.Rotate(g, 7200, 720).SetRelative(); }, 10.0f},
      {"scale 1 -> 3 at 0.5",
       [&](GameObject& g) {
         return tweens.Scale(g, {1, 3, 1}, 0.5f);
       },
       4.0f},  // one axis moves by 2
      {"path of length 7 at 3.5",
       [&](GameObject& g) { return tweens.Path(g, waypoints, 3.5f, PathType::CatmullRom, false, 1); }, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* g = scene.CreateObject(c.name);
    const TweenId id = c.start(*g).SetSpeedBased().SetEase(Ease::Linear);
    Run(c.seconds - kFrame);
    EXPECT_TRUE(tweens.IsActive(id));
    Run(kFrame);
    EXPECT_FALSE(tweens.IsActive(id));
  }

  // The distance is measured when the tween starts, after its delay.
  const TweenId id = tweens.Move(*go, {10, 0, 0}, 5.0f).SetSpeedBased().SetDelay(0.5f).SetEase(Ease::Linear);
  Run(0.25);
  go->transform().SetPosition({6, 0, 0});
  Run(0.25 + 0.75);
  EXPECT_TRUE(tweens.IsActive(id));
  EXPECT_FLOAT_EQ(X(), 9.75f);
  Run(0.125);
  EXPECT_FALSE(tweens.IsActive(id));
  EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(TweenManagerTest, EndsOnTheFrameThatReachesItsDuration) {
  // 60 frames of 1/60 s sum to just under 1 s in floating point; the tween must still end on the 60th.
  const TweenId id = tweens.Move(*go, {1, 0, 0}, 1.0f).SetLoops(3);
  for (int frame = 1; frame <= 180; ++frame) {
    scene.Tick(1.0 / 60.0);
    EXPECT_EQ(tweens.IsActive(id), frame < 180) << "frame " << frame;
  }
}

TEST_F(TweenManagerTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
  int completions = 0;
  int updates = 0;
  const TweenId id = tweens.Move(*go, {10, 0, 0}, 2.0f).OnComplete([&] { ++completions; }).OnUpdate([&] { ++updates; });
  Run(0.5);
  tweens.Kill(id, true);
  EXPECT_EQ(X(), 10.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.IsActive(id));
  tweens.Kill(id, true);
  tweens.Kill(id, false);
  Run(3.0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(updates, 4);  // the steps before the kill only

  // Without completing: no callback, the object stays where the tween left it.
  const TweenId stopped = tweens.Move(*go, {0, 0, 0}, 2.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Run(1.0);
  tweens.Kill(stopped);
  Run(2.0);
  EXPECT_FLOAT_EQ(X(), 5.0f);
  EXPECT_EQ(completions, 1);

  // Completing lands on the final loop's end, even before the tween has started.
  const TweenId yoyo = tweens.Move(*go, {8, 0, 0}, 1.0f).SetLoops(2, LoopType::Yoyo).SetDelay(5.0f);
  const TweenId endless = tweens.LocalRotate(*go, 90, 1.0f).SetLoops(-1, LoopType::Incremental);
  Run(2.25);
  tweens.Kill(yoyo, true);
  EXPECT_FLOAT_EQ(X(), 5.0f);
  tweens.Kill(endless, true);  // the end of the loop it was in: the third
  EXPECT_FLOAT_EQ(go->transform().localRotationZ(), 270.0f);
}

TEST_F(TweenManagerTest, TimeScaleZeroStopsScaledTweensButNotRealtimeOnes) {
  GameObject* other = scene.CreateObject("realtime");
  const TweenId scaled = tweens.Move(*go, {4, 0, 0}, 1.0f);
  const TweenId realtime = tweens.Move(*other, {4, 0, 0}, 1.0f).SetTimeKind(TimeKind::Realtime);
  scene.clock().SetTimeScale(0.0f);
  Run(2.0);
  EXPECT_TRUE(tweens.IsActive(scaled));
  EXPECT_EQ(X(), 0.0f);
  EXPECT_FALSE(tweens.IsActive(realtime));
  EXPECT_EQ(other->transform().position().x, 4.0f);
  scene.clock().SetTimeScale(2.0f);
  Run(0.5);
  EXPECT_FALSE(tweens.IsActive(scaled));
  EXPECT_EQ(X(), 4.0f);
}

TEST_F(TweenManagerTest, LoopsEndWhereTheirTypeSays) {
  struct Case {
    int loops;
    LoopType type;
    float atOneAndAQuarter;  // x a quarter into the second loop
    float end;
  };
  const Case cases[] = {
      {2, LoopType::Restart, 2.5f, 10.0f},
      {2, LoopType::Yoyo, 7.5f, 0.0f},
      {3, LoopType::Yoyo, 7.5f, 10.0f},
      {3, LoopType::Incremental, 12.5f, 30.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops of type " << static_cast<int>(c.type));
    go->transform().SetPosition({0, 0, 0});
    int completions = 0;
    const TweenId id =
        tweens.Move(*go, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
          ++completions;
        });
    Run(1.25);
    EXPECT_FLOAT_EQ(X(), c.atOneAndAQuarter);
    Run(c.loops - 1.25);
    EXPECT_FALSE(tweens.IsActive(id));
    EXPECT_FLOAT_EQ(X(), c.end);
    EXPECT_EQ(completions, 1);
  }

  const TweenId endless = tweens.Move(*go, {1, 0, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo);
  Run(60.0);
  EXPECT_TRUE(tweens.IsActive(endless));
}

TEST_F(TweenManagerTest, DestroyedTargetOrOwnerKillsTheTweenWithoutCallbacks) {
  int calls = 0;
  GameObject* owner = scene.CreateObject("owner");
  float value = 0.0f;
  const TweenId move = tweens.Move(*go, {10, 0, 0}, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  const TweenId fade = tweens.Value(*owner, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).OnComplete([&] { ++calls; });
  Run(0.25);
  scene.Destroy(go);
  scene.Destroy(owner);
  Run(0.125);  // they still step in this frame; the objects go at its end
  const int callsAtDeath = calls;
  const float valueAtDeath = value;
  Run(1.0);
  EXPECT_FALSE(tweens.IsActive(move));
  EXPECT_FALSE(tweens.IsActive(fade));
  EXPECT_EQ(calls, callsAtDeath);
  EXPECT_EQ(value, valueAtDeath);
  EXPECT_EQ(tweens.activeCount(), 0u);
  // Completing a dead tween's target is silent too.
  GameObject* g = scene.CreateObject("again");
  const TweenId late = tweens.Move(*g, {1, 0, 0}, 1.0f).OnComplete([&] { ++calls; });
  scene.DestroyImmediate(g);
  tweens.Kill(late, true);
  EXPECT_EQ(calls, callsAtDeath);
}

TEST_F(TweenManagerTest, KillTargetTakesOnlyThatTargetsTweens) {
  GameObject* other = scene.CreateObject("other");
  float value = 0.0f;
  tweens.Move(*go, {1, 0, 0}, 1.0f);
  tweens.Scale(*go, {2, 2, 2}, 1.0f);
  tweens.Value(*go, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; });  // a value tween owned by the object
  const TweenId kept = tweens.Move(*other, {1, 0, 0}, 1.0f);
  EXPECT_EQ(tweens.KillTarget(*go, true), 3);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(go->transform().localScale(), (Vec3{2, 2, 2}));
  EXPECT_TRUE(tweens.IsActive(kept));
  EXPECT_EQ(tweens.KillTarget(Ref<GameObject>(go).handle()), 0);
}

TEST_F(TweenManagerTest, CompletionsDuringKillTargetMayKillOtherTargetsAndStartNewTweens) {
  GameObject* other = scene.CreateObject("other");
  const TweenId otherTween = tweens.Move(*other, {1, 0, 0}, 1.0f);
  TweenId reborn;
  tweens.Move(*go, {1, 0, 0}, 1.0f).OnComplete([&] { tweens.KillTarget(*other); });
  tweens.Scale(*go, {2, 2, 2}, 1.0f).OnComplete([&] { reborn = tweens.Move(*go, {5, 0, 0}, 1.0f); });
  tweens.Rotate(*go, 90.0f, 1.0f);
  EXPECT_EQ(tweens.KillTarget(*go, true), 3);
  EXPECT_FALSE(tweens.IsActive(otherTween));
  EXPECT_TRUE(tweens.IsActive(reborn)) << "made during the sweep, so it survives it";
  EXPECT_EQ(tweens.KillTarget(*go), 1);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenManagerTest, CallbacksMayKillAndCreateTweensDuringAdvance) {
  int completions = 0;
  TweenId self;
  // Killing itself from its own update: no completion, and no further step.
  self = tweens.Move(*go, {10, 0, 0}, 1.0f).OnUpdate([&] { tweens.Kill(self); }).OnComplete([&] { ++completions; });
  Run(1.0);
  EXPECT_FALSE(tweens.IsActive(self));
  EXPECT_EQ(completions, 0);
  EXPECT_GT(X(), 0.0f);
  EXPECT_LT(X(), 10.0f);

  // Completing itself from its own update: the completion runs once and may start the next tween,
  // which takes its first step only next frame.
  GameObject* next = scene.CreateObject("next");
  TweenId follow;
  self = tweens.LocalMove(*go, {3, 0, 0}, 1.0f).OnUpdate([&] { tweens.Kill(self, true); }).OnComplete([&] {
    ++completions;
    tweens.Kill(self, true);  // already finished: nothing
    follow = tweens.Move(*next, {1, 0, 0}, 0.125f).SetEase(Ease::Linear);
  });
  Run(0.125);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(X(), 3.0f);
  EXPECT_TRUE(tweens.IsActive(follow));
  EXPECT_EQ(next->transform().position().x, 0.0f);
  Run(0.125);
  EXPECT_FALSE(tweens.IsActive(follow));
  EXPECT_EQ(next->transform().position().x, 1.0f);

  // One tween's callback kills another and floods the manager with new tweens (new storage)
  // while its own record is in use.
  GameObject* victim = scene.CreateObject("victim");
  const TweenId doomed = tweens.Move(*victim, {5, 0, 0}, 1.0f);
  self = tweens.Move(*go, {0, 0, 0}, 0.25f).OnUpdate([&] {
    tweens.Kill(doomed);
    for (int i = 0; i < 3000; ++i) tweens.Rotate(*next, 90, 1.0f);
    tweens.Kill(self, true);
  });
  Run(0.125);
  const Vec3 victimAtKill = victim->transform().position();  // stepped once or not, by slot order
  EXPECT_EQ(next->transform().rotationZ(), 0.0f);            // the new ones wait for the next frame
  Run(0.5);
  EXPECT_FALSE(tweens.IsActive(doomed));
  EXPECT_EQ(victim->transform().position(), victimAtKill);
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(tweens.activeCount(), 3000u);
  EXPECT_GT(next->transform().rotationZ(), 0.0f);
  tweens.KillAll(true);
  EXPECT_EQ(next->transform().rotationZ(), 90.0f);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

// A frame steps the live tweens in slot order, over slots spread across many words of the
// manager's occupancy; a callback that kills later tweens and takes their slots again leaves
// the killed ones unstepped and the new ones waiting for the next frame.
TEST_F(TweenManagerTest, AFrameStepsTheLiveTweensInSlotOrderAsCallbacksFreeAndRetakeSlots) {
  std::vector<int> stepped;
  std::vector<GameObject*> movers;
  std::vector<Tween> made;
  GameObject* late = scene.CreateObject("late");
  TweenId retaken;
  for (int i = 0; i < 200; ++i) {
    movers.push_back(scene.CreateObject("m" + std::to_string(i)));
    made.push_back(tweens.Move(*movers.back(), {1, 0, 0}, 1.0f).OnUpdate([&stepped, i] { stepped.push_back(i); }));
  }
  // Every other one goes, so the live ones are spread out.
  for (int i = 1; i < 200; i += 2) tweens.Kill(made[static_cast<size_t>(i)]);
  made[10].OnUpdate([&] {
    stepped.push_back(10);
    tweens.Kill(made[40]);
    tweens.Kill(made[130]);
    retaken = tweens.Move(*late, {1, 0, 0}, 1.0f).OnUpdate([&] { stepped.push_back(-1); });
  });
  Run(kFrame);
  std::vector<int> expected;
  for (int i = 0; i < 200; i += 2)
    if (i != 40 && i != 130) expected.push_back(i);
  EXPECT_EQ(stepped, expected);
  EXPECT_EQ(movers[40]->transform().position().x, 0.0f);
  EXPECT_EQ(late->transform().position().x, 0.0f);
  EXPECT_TRUE(tweens.IsActive(retaken));
  stepped.clear();
  Run(kFrame);
  EXPECT_EQ(std::count(stepped.begin(), stepped.end(), -1), 1);
  EXPECT_GT(late->transform().position().x, 0.0f);
}

TEST_F(TweenManagerTest, TransformTweensDriveTheirOwnSpaceAndOffsets) {
  GameObject* parent = scene.CreateObject("parent");
  parent->transform().SetPosition({100, 0, 0});
  parent->transform().SetLocalRotationZ(90);
  go->transform().SetParent(&parent->transform(), false);
  tweens.LocalMove(*go, {2, 0, 0}, 1.0f).SetEase(Ease::Linear);
  tweens.Rotate(*go, 180, 1.0f).SetEase(Ease::Linear);  // world: 90 -> 180
  GameObject* sibling = scene.CreateObject("sibling", &parent->transform());
  tweens.LocalRotate(*sibling, 45, 1.0f);
  Run(0.5);
  EXPECT_NEAR(go->transform().localPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(go->transform().rotationZ(), 135.0f, 1e-4f);
  Run(0.5);
  EXPECT_NEAR(go->transform().position().x, 100.0f, 1e-4f);
  EXPECT_NEAR(go->transform().position().y, 2.0f, 1e-4f);
  EXPECT_NEAR(go->transform().localRotationZ(), 90.0f, 1e-4f);
  EXPECT_NEAR(sibling->transform().localRotationZ(), 45.0f, 1e-4f);
  EXPECT_NEAR(sibling->transform().rotationZ(), 135.0f, 1e-4f);

  // Two hops of height 3 from (0,0) to (8,0): tops at a quarter and three quarters.
  GameObject* jumper = scene.CreateObject("jumper");
  tweens.Jump(*jumper, {8, 0, 0}, 3.0f, 2, 2.0f).SetEase(Ease::Linear);
  Run(0.5);
  EXPECT_NEAR(jumper->transform().position().x, 2.0f, 1e-5f);
  EXPECT_NEAR(jumper->transform().position().y, 3.0f, 1e-5f);
  Run(0.5);
  EXPECT_NEAR(jumper->transform().position().y, 0.0f, 1e-5f);
  Run(1.0);
  EXPECT_EQ(jumper->transform().position(), (Vec3{8, 0, 0}));

  // Relative end values and waypoints are offsets from where the tween starts.
  tweens.Move(*jumper, {0, 2, 0}, 0.5f).SetRelative();
  Run(0.5);
  EXPECT_EQ(jumper->transform().position(), (Vec3{8, 2, 0}));
  tweens.Path(*jumper, std::vector<Vec3>{{1, 0, 0}, {1, 1, 0}}, 0.5f).SetRelative();
  Run(0.5);
  EXPECT_NEAR(jumper->transform().position().x, 9.0f, 1e-5f);
  EXPECT_NEAR(jumper->transform().position().y, 3.0f, 1e-5f);
}

TEST_F(TweenManagerTest, PathTweenFacesAlongThePathAndEndsOnIt) {
  const std::vector<Vec3> corner{{0, 4, 0}, {3, 4, 0}};
  const TweenId id = tweens.Path(*go, corner, 7.0f, PathType::CatmullRom, true, 1).SetEase(Ease::Linear);
  Run(2.0);
  EXPECT_NEAR(go->transform().position().y, 2.0f, 1e-5f);
  EXPECT_NEAR(go->transform().rotationZ(), 90.0f, 1e-4f);
  Run(3.0);
  EXPECT_NEAR(go->transform().position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(go->transform().rotationZ(), 0.0f, 1e-4f);
  Run(2.0);
  EXPECT_FALSE(tweens.IsActive(id));
  EXPECT_EQ(go->transform().position(), corner.back());

  // Back along a yoyo's second leg it faces the other way.
  tweens.Path(*go, std::vector<Vec3>{{6, 4, 0}}, 1.0f, PathType::CatmullRom, true).SetLoops(2, LoopType::Yoyo);
  Run(0.5);
  EXPECT_NEAR(go->transform().right().x, 1.0f, 1e-4f);
  Run(1.0);
  EXPECT_NEAR(go->transform().right().x, -1.0f, 1e-4f);
}

TEST_F(TweenManagerTest, ValueTweensReadTheirStartWhenTheyStartAndEaseByCurves) {
  Color colour{1, 0, 0, 1};
  const auto read = [&] { return colour; };
  const auto write = [&](Color c) { colour = c; };
  tweens.Fade(*go, read, 0.0f, 1.0f, write).SetDelay(1.0f).SetEase(Ease::Linear);
  Run(0.5);
  colour = {0, 1, 0, 1};  // changed during the delay: the fade starts from here
  Run(1.0);
  EXPECT_EQ(colour, (Color{0, 1, 0, 0.5f}));
  Run(0.5);
  EXPECT_EQ(colour, (Color{0, 1, 0, 0}));

  // An authored curve spans the whole tween whatever its own length: up and back down.
  const AnimationCurve hump{{0, 0, 0, 0}, {2, 1, 0, 0}, {4, 0, 0, 0}};
  Vec3 toss{};
  int completions = 0;
  tweens.Value(*go, Vec3{0, 0, 0}, Vec3{0, 6, 0}, 1.0f, [&](Vec3 v) { toss = v; }).SetEase(hump).OnComplete([&] {
    ++completions;
  });
  Run(0.5);
  EXPECT_FLOAT_EQ(toss.y, 6.0f);
  Run(0.5);
  EXPECT_FLOAT_EQ(toss.y, 0.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, PausedTweensHoldStillAndStayActive) {
  const TweenId id = tweens.Move(*go, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Run(0.25);
  tweens.Pause(id);
  Run(5.0);
  EXPECT_TRUE(tweens.IsActive(id));
  EXPECT_FLOAT_EQ(X(), 1.0f);
  tweens.Resume(id);
  Run(0.5);
  EXPECT_FLOAT_EQ(X(), 3.0f);
  Run(0.25);
  EXPECT_FALSE(tweens.IsActive(id));
}

}  // namespace
