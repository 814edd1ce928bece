/*
 * Records which trigger hooks the objects receive, step by step, and compares the record with an
 * exact expected list. Recorders on the objects append lines to a shared journal and can then run
 * an action, which is how tests change the world in the middle of a step. Make builds an object
 * with a collider and a recorder, and Step returns what one Tick wrote. The lists fix the order as
 * well: one side's components hear a pair before the other side's do.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/base/Log.h"

using namespace gorvo::engine;
using namespace gorvo::engine::test;

namespace {

using Journal = std::vector<std::string>;

// Writes "<object><tag>:<Enter|Stay|Exit> <other object>" for every trigger hook it receives
// and runs an optional action from inside the hook.
class Recorder : public Component {
 public:
  explicit Recorder(Journal& journal, std::string tag = {}) : journal_(journal), tag_(std::move(tag)) {}

  std::function<void(const char* hook, Collider2D& other)> action;

  void OnTriggerEnter2D(Collider2D& other) override { Note("Enter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Note("Stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("Exit", other); }

 private:
  void Note(const char* hook, Collider2D& other) {
    // Written before the action runs, so hooks set off by the action come later in the journal: an
    // Enter whose action destroys the other object is followed by the Exit this causes.
    journal_.push_back(gameObject()->name() + tag_ + ":" + hook + " " + NameOf(&other));
    if (action) action(hook, other);
  }
  Journal& journal_;
  std::string tag_;
};

enum Layer { kDefault = 0, kPlayer = 1, kEnemy = 2, kBullet = 3 };

class TriggerEvents : public testing::Test {
 protected:
  // Only these three layer pairs are switched on, and the tests count on others being off: bullets
  // and players, or enemies and players, overlap without events.
  TriggerEvents() {
    PhysicsLayers layers({"Default", "Player", "Enemy", "PlayerBullet"});
    layers.SetCollision(kBullet, kEnemy, true);
    layers.SetCollision(kPlayer, kDefault, true);
    layers.SetCollision(kBullet, kBullet, true);
    scene_.physics().SetLayers(layers);
  }

  // A recorded object with a circle; bullets are triggers, the rest are not.
  Recorder* Make(const std::string& name, Vec2 position, int layer) {
    // Objects on kDefault are triggers too, which the pickup test needs against a solid player.
    CircleCollider2D* c = AddCircle(scene_, name, position, 0.5f, layer, layer == kBullet || layer == kDefault);
    return c->gameObject()->AddComponent<Recorder>(journal_);
  }
  // The journal written by one step, then cleared.
  Journal Step() {
    // Drops anything written between steps. A test that wants those lines, such as the one for
    // ended pairs, has to read journal_ itself.
    journal_.clear();
    scene_.Tick(kStep);
    Journal written;
    written.swap(journal_);
    return written;
  }

  Scene scene_;
  Journal journal_;
};

TEST_F(TriggerEvents, EnterThenStayThenExitOnceApart) {
  Recorder* bullet = Make("bullet", {0, 0}, kBullet);
  // The radii add up to 1, so 0.8 apart overlaps. The later move to 1.8 leaves the centres 1
  // apart, which must still count.
  Make("enemy", {0.8f, 0}, kEnemy);
  EXPECT_EQ(Step(), (Journal{"bullet:Enter enemy", "enemy:Enter bullet"}));
  EXPECT_EQ(Step(), (Journal{"bullet:Stay enemy", "enemy:Stay bullet"}));
  bullet->transform().SetPosition(Vec3{5, 0});
  EXPECT_EQ(Step(), (Journal{"bullet:Exit enemy", "enemy:Exit bullet"}));
  EXPECT_EQ(Step(), Journal{});
  bullet->transform().SetPosition(Vec3{1.8f, 0});  // touching counts
  EXPECT_EQ(Step(), (Journal{"bullet:Enter enemy", "enemy:Enter bullet"}));
}

TEST_F(TriggerEvents, OnlyPairsWithATriggerOnCollidingLayersGetEvents) {
  struct Case {
    const char* name;
    int layerA;
    bool triggerA;
    int layerB;
    bool triggerB;
    bool sameObject;
    bool events;
  };
  // Each pair overlaps, half a unit or less apart, so only layers, trigger flags and the shared
  // object decide. In the last case the layer collides with itself and one collider is a trigger,
  // which leaves the shared object as the only reason for silence.
  const Case cases[] = {
      {"trigger and body on colliding layers", kBullet, true, kEnemy, false, false, true},
      {"two triggers", kBullet, true, kBullet, true, false, true},
      {"two bodies", kBullet, false, kEnemy, false, false, false},
      {"layers that do not collide", kBullet, true, kPlayer, false, false, false},
      {"two colliders of one object", kBullet, true, kBullet, false, true, false},
  };
  for (const Case& c : cases) {
    Scene scene;
    scene.physics().SetLayers(scene_.physics().layers());
    Journal journal;
    GameObject* a = MakeObject(scene, "a", {0, 0}, c.layerA);
    a->AddComponent<CircleCollider2D>(0.5f, Vec2{}, c.triggerA);
    a->AddComponent<Recorder>(journal);
    GameObject* b = c.sameObject ? a : MakeObject(scene, "b", {0.5f, 0}, c.layerB);
    b->AddComponent<CircleCollider2D>(0.5f, Vec2{}, c.triggerB);
    if (!c.sameObject) b->AddComponent<Recorder>(journal);
    scene.Tick(kStep);
    EXPECT_EQ(!journal.empty(), c.events) << c.name;
  }
}

TEST_F(TriggerEvents, EveryLiveComponentOfBothObjectsHearsInOrder) {
  GameObject* bullet = Make("bullet", {0, 0}, kBullet)->gameObject();
  bullet->AddComponent<Recorder>(journal_, "#2");
  // Disabled before the first step; it must be skipped without stopping the one added after it.
  bullet->AddComponent<Recorder>(journal_, "#off")->SetEnabled(false);
  bullet->AddComponent<Recorder>(journal_, "#4");
  Make("enemy", {0.5f, 0}, kEnemy);
  EXPECT_EQ(Step(),
            (Journal{"bullet:Enter enemy", "bullet#2:Enter enemy", "bullet#4:Enter enemy", "enemy:Enter bullet"}));
}

// Ways a pair can end other than by moving apart. The exit comes at once, from the
// collider's OnDisable (for a deferred destroy, at the end of the frame, after that frame's
// stay), while both colliders still exist; the ended side's own components hear it only if
// they are still active.
struct EndCase {
  const char* name;
  std::function<void(Scene&, GameObject& enemy)> end;
  Journal frame;                                   // what the frame of the end writes
  std::function<void(GameObject& enemy)> restore;  // null: the enemy is gone
};

// The last entry leaves the enemy object alive and its Recorder active, so the enemy writes an
// Exit too; it has no restore because the collider itself is gone.
const EndCase kEndCases[] = {
    {"collider disabled",
     [](Scene&, GameObject& e) { e.GetComponent<Collider2D>()->SetEnabled(false); },
     {"bullet:Exit enemy", "enemy:Exit bullet"},
     [](GameObject& e) { e.GetComponent<Collider2D>()->SetEnabled(true); }},
    {"object deactivated",
     [](Scene&, GameObject& e) { e.SetActive(false); },
     {"bullet:Exit enemy"},
     [](GameObject& e) { e.SetActive(true); }},
    {"parent deactivated",
     [](Scene& s, GameObject& e) {
       // The enemy is silenced through its parent and not by its own flag, so restore has to
       // reactivate the parent.
       GameObject* parent = s.CreateObject("parent");
       e.transform().SetParent(&parent->transform());
       parent->SetActive(false);
     },
     {"bullet:Exit enemy"},
     [](GameObject& e) { e.transform().parent()->gameObject().SetActive(true); }},
    {"object destroyed",
     [](Scene& s, GameObject& e) { s.Destroy(&e); },
     {"bullet:Stay enemy", "enemy:Stay bullet", "bullet:Exit enemy"},
     nullptr},
    {"object destroyed at once",
     [](Scene& s, GameObject& e) { s.DestroyImmediate(&e); },
     {"bullet:Exit enemy"},
     nullptr},
    {"collider component destroyed",
     [](Scene& s, GameObject& e) { s.Destroy(e.GetComponent<Collider2D>()); },
     {"bullet:Stay enemy", "enemy:Stay bullet", "bullet:Exit enemy", "enemy:Exit bullet"},
     nullptr},
};

class TriggerPairEnd : public TriggerEvents, public testing::WithParamInterface<EndCase> {};

TEST_P(TriggerPairEnd, ExitsOnceThenNeverAgainUntilReEntered) {
  const EndCase& c = GetParam();
  Make("bullet", {0, 0}, kBullet);
  GameObject* enemy = Make("enemy", {0.5f, 0}, kEnemy)->gameObject();
  Step();
  journal_.clear();
  // Called outside Step, because a Step would clear the exits that an immediate end writes before
  // the Tick.
  c.end(scene_, *enemy);
  scene_.Tick(kStep);  // deferred destroys end at the end of this frame
  EXPECT_EQ(journal_, c.frame);
  EXPECT_EQ(Step(), Journal{});
  EXPECT_EQ(scene_.physics().triggerPairCount(), 0u);
  if (!c.restore) return;
  c.restore(*enemy);
  EXPECT_EQ(Step(), (Journal{"bullet:Enter enemy", "enemy:Enter bullet"}));
  EXPECT_EQ(Step(), (Journal{"bullet:Stay enemy", "enemy:Stay bullet"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerPairEnd, testing::ValuesIn(kEndCases), CaseName<EndCase>);

TEST_F(TriggerEvents, ACallbackDestroyingTheOtherAtOnceEndsThePairSafely) {
  Recorder* bullet = Make("bullet", {0, 0}, kBullet);
  Make("enemy", {0.5f, 0}, kEnemy);
  bullet->action = [this](const char* hook, Collider2D& other) {
    // Runs in the middle of the pair's Enter. The nested Exit reaches the bullet at once, and the
    // enemy gets neither hook.
    if (std::string(hook) == "Enter") scene_.DestroyImmediate(other.gameObject());
  };
  EXPECT_EQ(Step(), (Journal{"bullet:Enter enemy", "bullet:Exit enemy"})) << "the enemy is gone before its turn";
  EXPECT_EQ(Step(), Journal{});
}

TEST_F(TriggerEvents, ACallbackEndingAPairNotYetEnteredDropsItSilently) {
  Recorder* bullet = Make("bullet", {0, 0}, kBullet);
  Make("first", {0.5f, 0}, kEnemy);
  Recorder* second = Make("second", {-0.5f, 0}, kEnemy);
  bullet->action = [&](const char* hook, Collider2D& other) {
    // Both pairs start in the same step and the first enemy's comes first, so the second is
    // deactivated before its Enter is delivered. The bullet has not heard of that pair and must
    // not get an Exit for it.
    if (std::string(hook) == "Enter" && NameOf(&other) == "first") second->gameObject()->SetActive(false);
  };
  EXPECT_EQ(Step(), (Journal{"bullet:Enter first", "first:Enter bullet"}));
  bullet->action = nullptr;
  second->gameObject()->SetActive(true);
  EXPECT_EQ(Step(), (Journal{"bullet:Stay first", "first:Stay bullet", "bullet:Enter second", "second:Enter bullet"}));
}

TEST_F(TriggerEvents, ACallbackTogglingItsOwnColliderReEntersOnlyAtTheNextStep) {
  Recorder* bullet = Make("bullet", {0, 0}, kBullet);
  Make("enemy", {0.5f, 0}, kEnemy);
  bool toggled = false;
  bullet->action = [&](const char* hook, Collider2D&) {
    // Without the flag the Enter of the next step would toggle the collider again and end the new
    // pair too.
    if (std::string(hook) != "Enter" || toggled) return;
    toggled = true;
    Collider2D* self = bullet->GetComponent<Collider2D>();
    self->SetEnabled(false);
    self->SetEnabled(true);
  };
  EXPECT_EQ(Step(), (Journal{"bullet:Enter enemy", "bullet:Exit enemy"})) << "the enemy never heard the enter";
  // The bullet came back in a new slot, above the enemy's: the enemy's side hears first now.
  EXPECT_EQ(Step(), (Journal{"enemy:Enter bullet", "bullet:Enter enemy"}));
}

TEST_F(TriggerEvents, ACallbackMovingTheOtherAwayExitsAtTheNextStep) {
  Recorder* bullet = Make("bullet", {0, 0}, kBullet);
  Make("enemy", {0.5f, 0}, kEnemy);
  bullet->action = [](const char* hook, Collider2D& other) {
    // The step has already read the transforms, so the pair stands and the enemy still gets its
    // Enter; the new position shows one step later.
    if (std::string(hook) == "Enter") other.transform().SetPosition(Vec3{10, 0});
  };
  EXPECT_EQ(Step(), (Journal{"bullet:Enter enemy", "enemy:Enter bullet"}));
  EXPECT_EQ(Step(), (Journal{"bullet:Exit enemy", "enemy:Exit bullet"}));
}

TEST_F(TriggerEvents, AStepStartedFromACallbackIsRefused) {
  Recorder* bullet = Make("bullet", {0, 0}, kBullet);
  Make("enemy", {0.5f, 0}, kEnemy);
  LogCapture log;
  // The refused call must leave the running step intact: the enemy still gets its Enter
  // afterwards, and the next step goes on with Stay.
  bullet->action = [this](const char*, Collider2D&) { scene_.physics().FixedStep(0.02f); };
  EXPECT_EQ(Step(), (Journal{"bullet:Enter enemy", "enemy:Enter bullet"}));
  EXPECT_TRUE(log.Contains("FixedStep called from a trigger callback"));
  bullet->action = nullptr;
  EXPECT_EQ(Step(), (Journal{"bullet:Stay enemy", "enemy:Stay bullet"}));
}

TEST_F(TriggerEvents, ATriggerTurnedIntoABodyExitsItsPairs) {
  Recorder* pickup = Make("pickup", {0, 0}, kDefault);
  Make("player", {0.5f, 0}, kPlayer);
  EXPECT_EQ(Step().size(), 2u);
  // The player is solid, so the pair is left without a trigger and ends at the next step even
  // though nothing moved.
  pickup->GetComponent<Collider2D>()->SetIsTrigger(false);
  EXPECT_EQ(Step(), (Journal{"pickup:Exit player", "player:Exit pickup"}));
  // The pickup becomes a trigger again and still overlaps, so only the layer change keeps the pair
  // from coming back.
  pickup->gameObject()->SetLayer(kEnemy);
  pickup->GetComponent<Collider2D>()->SetIsTrigger(true);
  EXPECT_EQ(Step(), Journal{}) << "Enemy and Player do not collide";
}

}  // namespace
