/*
 * Checks the joystick from a finger's touch to the data its listeners receive. The fixture puts
 * one stick on a canvas and stores what the three joystick events broadcast in `heard`, so a test
 * can press, drag and lift through StickFinger and then compare the stick's own fields with that
 * record. Touches count only while the game state is Gameplay, which is why SetUp sets it. Keys
 * take another path: a held direction is set on the shared device input and the stick picks it up
 * when the scene ticks.
 */
#include "player/JoyStick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StickFinger.h"
#include "core/GameManager.h"
#include "core/common/ActiveScene.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DeviceInput.h"
#include "engine/ui/RectTransform.h"
#include "player/JoyEvents.h"
#include "player/JoyStickBuilder.h"
#include "player/MoveControl.h"

namespace gorvo::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// The battle's joystick alone on a canvas, the day being played, every broadcast recorded.
class JoyStickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    game->State = GameState::Gameplay;
    canvas = scene.CreateObject("Canvas")->AddComponent<engine::Canvas>();
    stick = BuildJoyStick(scene, canvas->transform());
    // StickFinger reads the stick's parent rectangle to place a finger on the screen, so the
    // layout has to be done before the first press.
    canvas->Rebuild();
    JoyEvents& events = JoyEvents::Of(scene);
    events.On_JoyTouchStart.Add(this, [this](JoyData d) { heard.push_back({"start", d}); });
    events.On_JoyTouching.Add(this, [this](JoyData d) { heard.push_back({"touching", d}); });
    events.On_JoyTouchEnd.Add(this, [this](JoyData d) { heard.push_back({"end", d}); });
  }
  // The device input is reached through a global function, not through the scene, so a direction
  // held in one test would carry over into the next.
  void TearDown() override { engine::Input().Reset(); }

  // Finger `id` on the stick.
  StickFinger Finger(int id = 0) const { return {*stick, *canvas, id}; }
  void Press(Vec2 at, int id = 0) const { Finger(id).Press(at); }
  void Drag(Vec2 at, int id = 0) const { Finger(id).Drag(at); }
  void Lift(Vec2 at, int id = 0) const { Finger(id).Lift(at); }
  int Count(const std::string& what) const {
    int n = 0;
    for (const Heard& h : heard) n += h.what == what ? 1 : 0;
    return n;
  }
  Vec2 Knob() const { return stick->touch->anchoredPosition(); }
  Vec2 Body() const { return stick->child->anchoredPosition(); }

  struct Heard {
    std::string what;
    JoyData data;
  };
  engine::Scene scene{3};
  // Declared after `scene`, which it is built from. Members are destroyed in reverse order, so the
  // scope ends while the scene still exists.
  ActiveScene::Scope active{scene};
  GameManager* game = nullptr;
  engine::Canvas* canvas = nullptr;
  JoyStick* stick = nullptr;
  std::vector<Heard> heard;
};

// `offset` is measured from the point pressed, not from the body's rest place. `angle` is in
// degrees clockwise from up, so right is 90 and left is 270.
struct DragCase {
  const char* name;
  Vec2 offset;
  Vec3 direction;
  float angle;
  float length;
};

TEST_F(JoyStickTest, ADragGivesTheCompassBearingWithTheVerticalFactor) {
  // One component of a 45 degree drag: 40 / 1.4142 = 28.28, so the diagonal drag is 40 long like
  // the straight ones.
  const float d = 40.0f / std::sqrt(2.0f);
  // The expected z is the unit direction's vertical part times 1.23. For up-right that is 0.7071 x
  // 1.23 = 0.8697, and the bearing is atan(0.7071 / 0.8697) = 39.1 degrees instead of 45. The
  // length leaves the factor out.
  const DragCase cases[] = {
      {"right", {40, 0}, {1, 0, 0}, 90.0f, 40.0f},
      {"up", {0, 40}, {0, 0, 1.23f}, 0.0f, 40.0f},
      {"down", {0, -40}, {0, 0, -1.23f}, 180.0f, 40.0f},
      {"left", {-40, 0}, {-1, 0, 0}, 270.0f, 40.0f},
      // The vertical factor skews the bearing.
      {"up-right", {d, d}, {0.7071f, 0, 0.8697f}, 39.1f, 40.0f},
  };
  const Vec2 down{30, 10};  // anywhere on the area: the body comes to the finger
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    Press(down);
    EXPECT_EQ(Body(), stick->StartPos + down);
    Drag(down + c.offset);
    const JoyData& data = stick->m_Data;
    EXPECT_NEAR(data.direction.x, c.direction.x, 1e-3f);
    EXPECT_EQ(data.direction.y, 0.0f);
    EXPECT_NEAR(data.direction.z, c.direction.z, 1e-3f);
    EXPECT_NEAR(data.angle, c.angle, 0.02f);
    // An angle kept to two decimals becomes a whole number when multiplied by 100, so cutting off
    // the fraction must change nothing.
    EXPECT_FLOAT_EQ(data.angle * 100.0f, std::trunc(data.angle * 100.0f)) << "two decimals";
    EXPECT_NEAR(data.length, c.length, 1e-3f);
    EXPECT_EQ(Count("start"), 1);
    EXPECT_EQ(Count("touching"), 2) << "the press, then the drag";
    Lift(down + c.offset);
    EXPECT_EQ(Count("end"), 1);
    EXPECT_EQ(Body(), stick->StartPos);
  }
}

TEST_F(JoyStickTest, TheKnobStaysOnTheRimWhileTheLengthFollowsTheFinger) {
  EXPECT_FLOAT_EQ(stick->mRadius, 120.0f) << "half the base";
  // The limit for the knob's centre: 120 - 56 = 64, so a knob pushed all the way out touches the
  // edge of the base without crossing it.
  EXPECT_FLOAT_EQ(stick->mRadiusSmall, 64.0f) << "less half the knob";
  Press({});
  Drag({200, 0});
  EXPECT_FLOAT_EQ(stick->m_Data.length, 200.0f);
  EXPECT_EQ(Knob(), Vec2(64, 0));
  Drag({0, -30});
  EXPECT_EQ(Knob(), Vec2(0, -30)) << "inside the rim the knob is the finger";
  Lift({0, -30});
  EXPECT_EQ(Knob(), Vec2{});
}

TEST_F(JoyStickTest, ASecondFingerIsIgnoredUntilTheFirstLifts) {
  Press({}, 1);
  Drag({40, 0}, 1);
  // A copy, not a reference, so that anything the second finger changed in the stick's data would
  // show up in the comparison.
  const JoyData first = stick->m_Data;
  Press({-80, 0}, 2);
  Drag({-80, 60}, 2);
  Lift({-80, 60}, 2);
  EXPECT_EQ(stick->mTouchID, 1);
  EXPECT_EQ(stick->m_Data.direction, first.direction);
  EXPECT_EQ(Count("end"), 0);
  Lift({40, 0}, 1);
  Press({-80, 0}, 2);
  EXPECT_EQ(stick->mTouchID, 2) << "free again once the first lifted";
}

TEST_F(JoyStickTest, TouchesOutsideTheDayAreIgnored) {
  game->State = GameState::Pause;
  Press({});
  Drag({40, 0});
  EXPECT_EQ(stick->mTouchID, -1);
  EXPECT_TRUE(heard.empty());
  engine::Input().SetHeldDirection({1, 0});
  // Held keys are taken up during a tick, so one has to run before an empty record says anything
  // about them.
  scene.Tick(1.0 / 60.0);
  EXPECT_TRUE(heard.empty()) << "keys neither";
}

TEST_F(JoyStickTest, DisablingItMidTouchEndsTheTouchForItsListeners) {
  MoveControl control;
  control.RegisterJoyEvent(JoyEvents::Of(scene));
  Press({});
  Drag({40, 0});
  ASSERT_TRUE(control.bTouchMove);
  EXPECT_EQ(control.Direction(), Vec3(1, 0, 0));
  // No lift will follow, so the stick has to broadcast the end itself. Otherwise the control would
  // keep its last direction and go on steering.
  stick->gameObject()->SetActive(false);
  EXPECT_EQ(Count("end"), 1);
  EXPECT_FALSE(control.bTouchMove);
  EXPECT_EQ(control.Direction(), Vec3{});
  EXPECT_EQ(Body(), stick->StartPos);
  stick->gameObject()->SetActive(true);
  Press({});
  EXPECT_EQ(stick->mTouchID, 0) << "a new touch starts as usual";
}

TEST_F(JoyStickTest, KeysDriveItWhileNoFingerIsDown) {
  engine::Input().SetHeldDirection({0, 1});
  scene.Tick(1.0 / 60.0);
  EXPECT_EQ(stick->mTouchID, JoyStick::kDeviceInputId);
  EXPECT_EQ(Count("start"), 1);
  EXPECT_NEAR(stick->m_Data.direction.z, 1.23f, 1e-5f);
  // Keys have no distance of their own, so the length reported is the full radius, 120.
  EXPECT_FLOAT_EQ(stick->m_Data.length, stick->mRadius);
  Press({});
  EXPECT_EQ(stick->mTouchID, JoyStick::kDeviceInputId) << "one touch at a time";
  // Letting go of the keys is the lift: the next tick finds no direction, sends the end and sets
  // the touch id back to -1.
  engine::Input().SetHeldDirection({});
  scene.Tick(1.0 / 60.0);
  EXPECT_EQ(Count("end"), 1);
  EXPECT_EQ(stick->mTouchID, -1);
}

TEST(JoyData, RevertsAndTakesAnAngle) {
  JoyData data;
  data.UpdateDirectionByAngle(90.0f);
  EXPECT_NEAR(data.direction.x, 1.0f, 1e-6f);
  EXPECT_NEAR(data.direction.z, 0.0f, 1e-6f);
  data.Revert();
  EXPECT_NEAR(data.direction.x, -1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(data.angle, 270.0f);
  // Reverting adds half a turn and wraps at 360: 90 becomes 270, and 270 + 180 = 450 comes back to
  // 90.
  data.Revert();
  EXPECT_FLOAT_EQ(data.angle, 90.0f);
}

}  // namespace
}  // namespace gorvo::testing
