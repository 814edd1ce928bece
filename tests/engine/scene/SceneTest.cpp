#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {

// Records every hook it receives, tagged with its name, into a shared journal.
class Probe : public Component {
 public:
  Probe(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_.push_back(tag_ + "." + hook); }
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
  j.clear();

  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  child->SetActive(false);  // already inactive in the hierarchy: no second OnDisable
  parent->SetActive(true);  // child still inactive itself
  child->SetActive(true);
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
  EXPECT_EQ(j, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST(Scene, RefReadsNullAfterDestroyAndNeverResolvesToASlotsNewOwner) {
  Scene scene;
  GameObject* go = scene.CreateObject("a");
  Ref<GameObject> ref(go);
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
  scene.Destroy(child);
  scene.Tick(kFrame);
  EXPECT_EQ(scene.objectCount(), 0u);
  EXPECT_EQ(std::count(j.begin(), j.end(), "c.OnDestroy"), 1);
}

TEST(Scene, PrefabHooksRunAfterTheWholeTreeIsBuilt) {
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
  scene.CreateObject("late")->AddComponent<Ordered>(log, 10);
  scene.CreateObject("normal")->AddComponent<Ordered>(log, 0);
  scene.CreateObject("first")->AddComponent<Ordered>(log, -100);
  scene.Tick(kFrame);
  EXPECT_EQ(log, (std::vector<int>{-100, 0, 10}));
}

TEST(Transform, WorldAndLocalConversionsThroughARotatedScaledParent) {
  Scene scene;
  GameObject* parent = scene.CreateObject("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotationZ(90);
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* child = scene.CreateObject("c", &parent->transform());
  child->transform().SetLocalPosition({1, 0, 0});
  const Vec3 world = child->transform().position();
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.y, 2, 1e-4);
  EXPECT_NEAR(child->transform().rotationZ(), 90, 1e-4);

  child->transform().SetPosition({4, 5, 0});
  const Vec3 back = child->transform().position();
  EXPECT_NEAR(back.x, 4, 1e-4);
  EXPECT_NEAR(back.y, 5, 1e-4);

  // Reparenting to the root keeps the world pose.
  child->transform().SetParent(nullptr);
  EXPECT_NEAR(child->transform().position().x, 4, 1e-4);
  EXPECT_NEAR(child->transform().localScale().x, 2, 1e-4);
  EXPECT_FALSE(parent->transform().SetParent(&parent->transform()));
}
