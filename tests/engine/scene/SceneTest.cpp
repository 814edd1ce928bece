/*
 * Drives scenes through ticks, activation, destruction and prefab building, and checks which
 * component hooks run, how often and in what order. Most tests attach probes that append each hook
 * to a journal and may run an action from inside it, which is how changes in the middle of a pass
 * are provoked. Adding, activating and DestroyImmediate call hooks at once; Start and the update
 * hooks come from Tick, and Destroy takes effect at the end of a frame. The conversions of
 * Transform are checked here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {

// Records every hook it receives, tagged with its name, into a shared journal, then runs
// `then` (if set) with the hook's name.
class Probe : public Component {
 public:
  // The journal is kept by reference and written to up to OnDestroy, so it has to live at least as
  // long as the probe.
  Probe(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

  std::function<void(const std::string& hook)> then;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // The entry is written before the action runs, so whatever hooks the action sets off are listed
  // after the one that caused them.
  void Note(const char* hook) {
    journal_.push_back(tag_ + "." + hook);
    if (then) then(hook);
  }
  std::vector<std::string>& journal_;
  std::string tag_;
};

constexpr double kFrame = 1.0 / 60.0;

}  // namespace

TEST(Scene, HooksRunInLifecycleOrder) {
  std::vector<std::string> j;
  Scene scene;
  GameObject* go = scene.CreateObject("a");
  go->AddComponent<Probe>(j, "a");
  scene.Tick(kFrame);
  // Only a request: the second tick still gives the object an Update and a LateUpdate before
  // OnDisable and OnDestroy.
  scene.Destroy(go);
  EXPECT_EQ(scene.objectCount(), 1u) << "destroy waits for the end of the frame";
  scene.Tick(kFrame);
  EXPECT_EQ(scene.objectCount(), 0u);
  const std::vector<std::string> expected{"a.Awake",  "a.OnEnable",   "a.Start",     "a.Update",   "a.LateUpdate",
                                          "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"};
  EXPECT_EQ(j, expected);
}

TEST(Scene, DeactivatingAParentDisablesChildrenAndReactivatingEnablesThem) {
  std::vector<std::string> j;
  Scene scene;
  GameObject* parent = scene.CreateObject("p");
  GameObject* child = scene.CreateObject("c", &parent->transform());
  child->AddComponent<Probe>(j, "c");
  // Drops the Awake and OnEnable that adding the component caused, leaving just the effects of the
  // calls below.
  j.clear();

  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  child->SetActive(false);  // already inactive in the hierarchy: no second OnDisable
  parent->SetActive(true);  // child still inactive itself
  child->SetActive(true);
  // Hooks follow the state in the hierarchy, not the object's own flag. Four SetActive calls
  // change that state twice: off with the parent, and on again once both parent and child are
  // active.
  EXPECT_EQ(j, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST(Scene, AwakeWaitsForFirstActivation) {
  std::vector<std::string> j;
  Scene scene;
  GameObject* go = scene.CreateObject("a");
  go->SetActive(false);
  go->AddComponent<Probe>(j, "a");
  scene.Tick(kFrame);
  EXPECT_TRUE(j.empty());
  go->SetActive(true);
  // Both hooks run inside SetActive itself. Start is not among them, as it waits for the next
  // tick.
  EXPECT_EQ(j, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST(Scene, RefReadsNullAfterDestroyAndNeverResolvesToASlotsNewOwner) {
  Scene scene;
  GameObject* go = scene.CreateObject("a");
  Ref<GameObject> ref(go);
  // A handle to a component obeys the same rules as one to an object and must go null along with
  // it.
  Ref<Probe> probeRef;
  std::vector<std::string> j;
  probeRef = go->AddComponent<Probe>(j, "a");
  ASSERT_EQ(ref.Get(), go);
  scene.Destroy(go);
  EXPECT_TRUE(ref) << "still alive until the end of the frame";
  scene.Tick(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probeRef);
  GameObject* reused = scene.CreateObject("b");  // likely takes the freed slot
  EXPECT_NE(ref.Get(), reused);
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Scene, DestroyingParentAndChildInOneFrameIsSafe) {
  std::vector<std::string> j;
  Scene scene;
  GameObject* parent = scene.CreateObject("p");
  GameObject* child = scene.CreateObject("c", &parent->transform());
  child->AddComponent<Probe>(j, "c");
  scene.Destroy(parent);
  // The child is now due twice, once through its parent and once by itself, but may be torn down
  // only once.
  scene.Destroy(child);
  scene.Tick(kFrame);
  EXPECT_EQ(scene.objectCount(), 0u);
  EXPECT_EQ(std::count(j.begin(), j.end(), "c.OnDestroy"), 1);
}

TEST(Scene, PrefabHooksRunAfterTheWholeTreeIsBuilt) {
  // Looks for a component that the builder adds after this one. If Awake ran during AddComponent,
  // the sibling would not exist yet.
  struct NeedsSibling : Component {
    bool sawSibling = false;
    void Awake() override { sawSibling = GetComponent<Probe>() != nullptr; }
  };
  std::vector<std::string> j;
  Scene scene;
  Prefab prefab{"thing", [&](Scene& s, Transform* parent) {
                  GameObject* go = s.CreateObject("thing", parent);
                  go->AddComponent<NeedsSibling>();
                  go->AddComponent<Probe>(j, "p");
                  return go;
                }};
  // Instantiate holds back the hooks while the builder runs and calls them once the tree is
  // complete.
  GameObject* go = scene.Instantiate(prefab);
  ASSERT_NE(go, nullptr);
  EXPECT_TRUE(go->GetComponent<NeedsSibling>()->sawSibling);
  EXPECT_EQ(j, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST(Scene, PrefabChildrenGetTheirHooksToo) {
  std::vector<std::string> j;
  Scene scene;
  Prefab prefab{"thing", [&](Scene& s, Transform* parent) {
                  GameObject* go = s.CreateObject("thing", parent);
                  s.CreateObject("child", &go->transform())->AddComponent<Probe>(j, "c");
                  GameObject* hidden = s.CreateObject("hidden", &go->transform());
                  // Switched off before its child is added, so the grandchild is never active in
                  // the hierarchy and gets no hook.
                  hidden->SetActive(false);
                  s.CreateObject("grandchild", &hidden->transform())->AddComponent<Probe>(j, "g");
                  return go;
                }};
  scene.Instantiate(prefab);
  EXPECT_EQ(j, (std::vector<std::string>{"c.Awake", "c.OnEnable"})) << "an inactive branch waits";
}

TEST(Scene, ExecutionOrderRunsEarlierComponentsFirst) {
  struct Ordered : Component {
    Ordered(std::vector<int>& log, int order) : log_(log), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    void Update() override { log_.push_back(order_); }
    std::vector<int>& log_;
    int order_;
  };
  std::vector<int> log;
  Scene scene;
  // Created in the reverse of the expected order, so creation order alone would give 10, 0, -100.
  scene.CreateObject("late")->AddComponent<Ordered>(log, 10);
  scene.CreateObject("normal")->AddComponent<Ordered>(log, 0);
  scene.CreateObject("first")->AddComponent<Ordered>(log, -100);
  scene.Tick(kFrame);
  EXPECT_EQ(log, (std::vector<int>{-100, 0, 10}));
}

// The frame's passes visit only the classes that override their hooks; every way of
// overriding one must still be seen.
TEST(Scene, EveryOverriddenHookRunsHoweverTheClassOverridesIt) {
  // Overrides no hook; added on its own as well, it must pass through every phase without leaving
  // an entry.
  struct Noting : Component {
    explicit Noting(std::vector<std::string>& journal) : journal_(journal) {}
    std::vector<std::string>& journal_;
  };
  // The override is private here, so detection cannot depend on naming the member from outside the
  // class.
  class StartsPrivately : public Noting {
   public:
    using Noting::Noting;

   private:
    void Start() override { journal_.push_back("Start"); }
  };
  struct LateOnly : Noting {
    using Noting::Noting;
    void LateUpdate() override { journal_.push_back("LateUpdate"); }
  };
  struct FixedOnly : Noting {
    using Noting::Noting;
    void FixedUpdate() override { journal_.push_back("FixedUpdate"); }
  };
  struct UpdatesInBase : Noting {
    using Noting::Noting;

   protected:
    void Update() override { journal_.push_back("Update"); }
  };
  // Declares nothing of its own: its Update comes from the class in between and must be found
  // there.
  struct InheritsUpdate : UpdatesInBase {
    using UpdatesInBase::UpdatesInBase;
  };

  std::vector<std::string> j;
  Scene scene;
  GameObject* go = scene.CreateObject("a");
  go->AddComponent<Noting>(j);
  go->AddComponent<StartsPrivately>(j);
  go->AddComponent<LateOnly>(j);
  go->AddComponent<FixedOnly>(j);
  go->AddComponent<InheritsUpdate>(j);
  // A frame exactly one fixed step long gives one FixedUpdate. With the usual 1/60 s the number
  // would depend on the configured step.
  scene.Tick(scene.clock().fixedDeltaTime());
  // The order is that of the frame's phases, not that in which the components were added.
  EXPECT_EQ(j, (std::vector<std::string>{"FixedUpdate", "Start", "Update", "LateUpdate"}));
}

// The passes skip components at rest (object inactive, component disabled) without looking at
// them, eight at a time; a hook changing a later component's state in the middle of a pass
// must still be seen by that same pass, as before the skipping.
TEST(Scene, PassesReachExactlyTheLiveComponentsAsAHookChangesThem) {
  // Logs its index on each Update and then runs an optional action, which lets one component alter
  // others while the pass is under way.
  struct Counting : Component {
    Counting(std::vector<int>& log, int index) : log_(log), index_(index) {}
    void Update() override {
      log_.push_back(index_);
      if (then) then();
    }
    std::function<void()> then;
    std::vector<int>& log_;
    int index_;
  };
  std::vector<int> log;
  Scene scene;
  std::vector<GameObject*> objects;
  std::vector<Counting*> parts;
  for (int i = 0; i < 20; ++i) {
    objects.push_back(scene.CreateObject("o" + std::to_string(i)));
    parts.push_back(objects.back()->AddComponent<Counting>(log, i));
  }
  // Leaves 2 and 16 to 19 active. With 19 disabled just below, the first pass should reach 2, 16,
  // 17 and 18.
  for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) objects[static_cast<size_t>(i)]->SetActive(false);
  parts[19]->SetEnabled(false);
  scene.Tick(kFrame);
  EXPECT_EQ(log, (std::vector<int>{2, 16, 17, 18}));

  // From inside the pass: a later one in the same group of eight comes back, one beyond it
  // goes, another comes back enabled on an inactive object (still at rest).
  parts[2]->then = [&] {
    objects[5]->SetActive(true);
    objects[17]->SetActive(false);
    parts[19]->SetEnabled(true);
  };
  log.clear();
  scene.Tick(kFrame);
  // 5 and 19 lie ahead of 2 in the pass and are picked up in the same frame, while 17 is switched
  // off before its turn comes.
  EXPECT_EQ(log, (std::vector<int>{2, 5, 16, 18, 19}));

  // Otherwise the action would run again and switch 17 off once more.
  parts[2]->then = nullptr;
  for (GameObject* o : objects) o->SetActive(true);
  log.clear();
  scene.Tick(kFrame);
  EXPECT_EQ(log.size(), 20u);
  EXPECT_TRUE(std::is_sorted(log.begin(), log.end()));

  // A resting one stays enabled but out of the passes, until it is woken.
  parts[16]->SetResting(true);
  // Going through disabled and back must not wake it: resting is a state of its own beside the
  // enabled flag.
  parts[16]->SetEnabled(false);
  parts[16]->SetEnabled(true);
  log.clear();
  scene.Tick(kFrame);
  EXPECT_EQ(std::count(log.begin(), log.end(), 16), 0);
  EXPECT_TRUE(parts[16]->isActiveAndEnabled());
  parts[16]->SetResting(false);
  log.clear();
  scene.Tick(kFrame);
  EXPECT_EQ(log.size(), 20u);
}

TEST(Transform, WorldAndLocalConversionsThroughARotatedScaledParent) {
  Scene scene;
  GameObject* parent = scene.CreateObject("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotationZ(90);
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* child = scene.CreateObject("c", &parent->transform());
  child->transform().SetLocalPosition({1, 0, 0});
  // The child's local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by the
  // parent's (10, 0), which gives (10, 2).
  const Vec3 world = child->transform().position();
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.y, 2, 1e-4);
  EXPECT_NEAR(child->transform().rotationZ(), 90, 1e-4);

  // Setting a world position has to undo the parent: (4, 5) less (10, 0) is (-6, 5), turned back
  // (5, 6), halved (2.5, 3) as the local position. Reading it back applies the steps forwards
  // again.
  child->transform().SetPosition({4, 5, 0});
  const Vec3 back = child->transform().position();
  EXPECT_NEAR(back.x, 4, 1e-4);
  EXPECT_NEAR(back.y, 5, 1e-4);

  // Reparenting to the root keeps the world pose.
  child->transform().SetParent(nullptr);
  EXPECT_NEAR(child->transform().position().x, 4, 1e-4);
  // The parent's scale of 2 moves into the child's own scale, since no parent supplies it any
  // longer.
  EXPECT_NEAR(child->transform().localScale().x, 2, 1e-4);
  // Being its own parent would close a loop in the hierarchy, so the call is refused with false.
  EXPECT_FALSE(parent->transform().SetParent(&parent->transform()));
}

// An object that destroys itself at once from one of its own hooks: the hook's component is
// not freed under it, the object is out of the scene on return, and its memory goes when the
// scene's work returns (the sanitizer build checks the "not freed" part).
TEST(Scene, DestroyImmediateFromTheObjectsOwnHookIsSafe) {
  // Pairs a hook with the call that makes it run, so that one body can cover activation,
  // deactivation and the frame phases.
  struct Case {
    const char* hook;
    std::function<void(Scene&, GameObject&)> drive;  // makes the hook run
  };
  const std::vector<Case> cases{
      {"Awake", [](Scene&, GameObject& o) { o.SetActive(true); }},
      {"OnEnable", [](Scene&, GameObject& o) { o.SetActive(true); }},
      {"Start", [](Scene& s, GameObject&) { s.Tick(kFrame); }},
      {"Update", [](Scene& s, GameObject&) { s.Tick(kFrame); }},
      {"LateUpdate", [](Scene& s, GameObject&) { s.Tick(kFrame); }},
      {"OnDisable", [](Scene&, GameObject& o) { o.SetActive(false); }},
  };
  for (const Case& c : cases) {
    std::vector<std::string> j;
    Scene scene;
    GameObject* go = scene.CreateObject("a");
    // A std::string, so that the comparisons go by text and not by pointer.
    const std::string hook = c.hook;
    // Adding a component to an active object would run these hooks at once, before the action has
    // been attached.
    if (hook == "Awake" || hook == "OnEnable") go->SetActive(false);  // the driver activates it
    Probe* first = go->AddComponent<Probe>(j, "a");
    // A second component and a child show that the teardown also covers parts the interrupted pass
    // may not have reached yet.
    go->AddComponent<Probe>(j, "b");
    GameObject* child = scene.CreateObject("child", &go->transform());
    child->AddComponent<Probe>(j, "c");
    Ref<GameObject> ref(go), childRef(child);
    first->then = [&](const std::string& h) {
      // The destruction itself calls further hooks on this probe, and those must not destroy the
      // object again.
      if (h != hook) return;
      scene.DestroyImmediate(first->gameObject());
      EXPECT_FALSE(ref) << hook << ": out of the scene on return";
      EXPECT_FALSE(childRef) << hook;
      // Goes through captured locals and the action's own storage after the object was destroyed,
      // which works only while the component's memory is kept.
      j.push_back("a.after");  // still running on its own, unfreed, component
    };
    c.drive(scene, *go);
    EXPECT_FALSE(ref) << c.hook;
    EXPECT_EQ(scene.objectCount(), 0u) << c.hook;
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.after"), 1) << c.hook;
    for (const char* tag : {"a", "b", "c"}) {
      const auto count = [&](const char* name) {
        return std::count(j.begin(), j.end(), std::string(tag) + "." + name);
      };
      EXPECT_EQ(count("OnDestroy"), 1) << c.hook << " " << tag;
      // Parts that were never enabled count 0 on both sides. A part that was enabled must have
      // been disabled before it was destroyed.
      EXPECT_EQ(count("OnEnable"), count("OnDisable")) << c.hook << " " << tag << ": hooks pair up";
    }
    scene.Tick(kFrame);  // nothing left to run
  }
}

TEST(Scene, DestroyImmediateFromATimerOrARoutineOfTheObjectIsSafe) {
  struct Waiter : Component {
    // The flag is taken by reference and written after the suspension, so it must outlive the
    // routine; the test keeps it as a local.
    Routine DestroySelfAfterAFrame(bool& after) {
      co_await NextFrame{};
      GameObject* own = gameObject();
      scene().DestroyImmediate(own);
      // Reads a member after the destruction, from a routine that belongs to the destroyed
      // component.
      after = gameObject() == own;  // this component is still whole while its routine runs
    }
  };
  Scene scene;
  GameObject* go = scene.CreateObject("a");
  Waiter* waiter = go->AddComponent<Waiter>();
  bool after = false;
  waiter->StartRoutine(waiter->DestroySelfAfterAFrame(after));
  scene.Tick(kFrame);
  EXPECT_TRUE(after);
  EXPECT_EQ(scene.objectCount(), 0u);

  GameObject* timed = scene.CreateObject("b");
  Ref<GameObject> ref(timed);
  std::string nameAfter;
  // 0.01 s is less than one frame of about 0.0167 s, so a single tick is enough to fire the timer.
  scene.timers().After(0.01, [&] {
    scene.DestroyImmediate(timed);
    // Copied out here, because the object may no longer be touched after the tick.
    nameAfter = timed->name();  // freed only once the frame's work is done
  });
  scene.Tick(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_EQ(nameAfter, "b");
}

TEST(Scene, AChildDestroyingItsParentFromItsHookIsSafe) {
  std::vector<std::string> j;
  Scene scene;
  GameObject* parent = scene.CreateObject("p");
  parent->AddComponent<Probe>(j, "p");
  GameObject* child = scene.CreateObject("c", &parent->transform());
  Probe* probe = child->AddComponent<Probe>(j, "c");
  probe->then = [&](const std::string& hook) {
    if (hook != "Update") return;
    // Takes away the running component's own object as well, since the child goes down with its
    // parent.
    scene.DestroyImmediate(parent);
    EXPECT_EQ(probe->gameObject(), child) << "the running component is still whole";
  };
  scene.Tick(kFrame);
  EXPECT_EQ(scene.objectCount(), 0u);
  // Parent and child each get OnDestroy exactly once, although the teardown started from the
  // child's hook in the middle of the Update pass.
  EXPECT_EQ(std::count(j.begin(), j.end(), "c.OnDestroy"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "p.OnDestroy"), 1);
}

// A hook that turns its object's state round during a pass: the pass reaches every component
// and child first, then the new state is applied as a pass of its own.
TEST(Scene, AnObjectTurnedBackDuringItsOwnPassFinishesThatPassFirst) {
  std::vector<std::string> j;
  Scene scene;
  GameObject* go = scene.CreateObject("o");
  Probe* first = go->AddComponent<Probe>(j, "a");
  go->AddComponent<Probe>(j, "b");
  scene.CreateObject("child", &go->transform())->AddComponent<Probe>(j, "c");
  // From here on the journal holds only what the SetActive calls cause.
  j.clear();

  first->then = [&](const std::string& hook) {
    if (hook == "OnDisable") go->SetActive(true);  // re-activated during its own deactivation
  };
  go->SetActive(false);
  // The nested SetActive does not cut in: b and c are still disabled first, and only then does the
  // activation start, again from a.
  EXPECT_EQ(j, (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "c.OnDisable", "a.OnEnable", "b.OnEnable",
                                         "c.OnEnable"}));
  EXPECT_TRUE(go->activeInHierarchy());

  j.clear();
  first->then = [&](const std::string& hook) {
    if (hook == "OnEnable") go->SetActive(false);  // deactivated during its own activation
  };
  // Puts the object to sleep quietly, as the new action reacts to OnEnable alone; the journal is
  // then cleared so that the activation stands by itself.
  go->SetActive(false);
  j.clear();
  go->SetActive(true);
  EXPECT_EQ(j, (std::vector<std::string>{"a.OnEnable", "b.OnEnable", "c.OnEnable", "a.OnDisable", "b.OnDisable",
                                         "c.OnDisable"}));
  EXPECT_FALSE(go->activeInHierarchy());
  // The last request wins for the object's own flag too, not just for its state in the hierarchy.
  EXPECT_FALSE(go->activeSelf());
}

TEST(Scene, AChildReactivatingItsParentDuringTheParentsDeactivationLeavesEveryChildActive) {
  std::vector<std::string> j;
  Scene scene;
  GameObject* parent = scene.CreateObject("p");
  Probe* first = scene.CreateObject("first", &parent->transform())->AddComponent<Probe>(j, "first");
  GameObject* second = scene.CreateObject("second", &parent->transform());
  second->AddComponent<Probe>(j, "second");
  first->then = [&](const std::string& hook) {
    // Asked for by the first child while the second has not yet been told about the deactivation.
    if (hook == "OnDisable") parent->SetActive(true);
  };
  j.clear();
  parent->SetActive(false);
  EXPECT_TRUE(parent->activeInHierarchy());
  EXPECT_TRUE(second->activeInHierarchy()) << "the rest of the pass went on, then the parent came back";
  // Each child gets a matched pair. Had the parent come back at once, the second child could have
  // seen an OnEnable without the OnDisable before it.
  EXPECT_EQ(j, (std::vector<std::string>{"first.OnDisable", "second.OnDisable", "first.OnEnable", "second.OnEnable"}));
}

TEST(Scene, AChildLeavingDuringItsParentsPassDoesNotMakeThePassSkipItsNeighbour) {
  // Two ways for a child to leave its parent's list while the parent is walking it.
  struct Case {
    const char* what;
    std::function<void(Scene&, GameObject& leaving, GameObject& elsewhere)> leave;
  };
  const std::vector<Case> cases{
      {"destroyed at once", [](Scene& s, GameObject& o, GameObject&) { s.DestroyImmediate(&o); }},
      {"reparented",
       [](Scene&, GameObject& o, GameObject& elsewhere) { o.transform().SetParent(&elsewhere.transform()); }},
  };
  for (const Case& c : cases) {
    std::vector<std::string> j;
    Scene scene;
    // An active object outside the parent, so the child moved under it has a place where it is
    // still active.
    GameObject* elsewhere = scene.CreateObject("elsewhere");
    GameObject* parent = scene.CreateObject("p");
    GameObject* first = scene.CreateObject("first", &parent->transform());
    Probe* leaving = first->AddComponent<Probe>(j, "first");
    GameObject* second = scene.CreateObject("second", &parent->transform());
    second->AddComponent<Probe>(j, "second");
    leaving->then = [&](const std::string& hook) {
      // Runs while the parent is handling its first child. Removing that child moves the second
      // from index 1 to index 0, and a walk that simply went on to index 1 would pass it by.
      if (hook == "OnDisable") c.leave(scene, *first, *elsewhere);
    };
    parent->SetActive(false);
    EXPECT_FALSE(second->activeInHierarchy()) << c.what;
    // Exactly one: the neighbour is neither skipped nor visited twice because the list changed.
    EXPECT_EQ(std::count(j.begin(), j.end(), "second.OnDisable"), 1) << c.what;
  }
}
