// Trigger callbacks that disable, deactivate, destroy (deferred and at once), move and
// re-enable colliders and objects on both sides of the pair being delivered, and grow
// component lists, on a crowded seeded scene. Every component checks its own sequence of
// hooks; once the callbacks calm down, the pairs heard of must be the overlapping ones.
// Meant to run under AddressSanitizer as well.
//
// DestroyImmediate and re-activation are used only from hooks the physics step delivers
// directly: an exit sent while a collider is being disabled runs inside that object's
// OnDisable, and destroying or re-activating an object from inside its own hooks is the
// scene's business (it frees a running component, or skips the rest of the deactivation).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/base/Random.h"

using namespace gorvo::engine;
using namespace gorvo::engine::test;

namespace {

struct Chaos {
  explicit Chaos(std::uint64_t seed) : rng(seed) {}
  Scene* scene = nullptr;
  Random rng;
  float mischief = 0.0f;  // chance that a hook does something drastic
  int depth = 0;          // hooks on the stack
  int faults = 0;
  int hooks = 0;
  std::vector<Ref<GameObject>> parked;  // deactivated or disabled, to bring back later
};

int IndexOf(const Collider2D& c) { return std::stoi(c.gameObject()->name()); }

class Filler : public Component {};

class Chaotic : public Component {
 public:
  Chaotic(Chaos& chaos, int index) : chaos_(chaos), index_(index) {}
  const std::set<int>& inside() const { return inside_; }

  void OnTriggerEnter2D(Collider2D& other) override { Hear(0, other); }
  void OnTriggerStay2D(Collider2D& other) override { Hear(1, other); }
  void OnTriggerExit2D(Collider2D& other) override { Hear(2, other); }

 protected:
  // An inactive object hears no exits of its own; it forgets its pairs instead.
  void OnDisable() override { inside_.clear(); }

 private:
  void Hear(int hook, Collider2D& other) {
    ++chaos_.hooks;
    ++chaos_.depth;
    const int o = IndexOf(other);
    const bool known = inside_.count(o) > 0;
    if (hook == 0) chaos_.faults += known ? 1 : 0, inside_.insert(o);
    if (hook == 1) chaos_.faults += known ? 0 : 1;
    if (hook == 2) chaos_.faults += known ? 0 : 1, inside_.erase(o);
    if (chaos_.rng.Chance(chaos_.mischief)) Mischief(other);
    --chaos_.depth;
  }

  void Mischief(Collider2D& other) {
    Scene& scene = *chaos_.scene;
    GameObject* self = gameObject();
    GameObject* them = other.gameObject();
    switch (chaos_.rng.Range(0, 9)) {
      case 0:
        other.SetEnabled(false), chaos_.parked.emplace_back(them);
        break;
      case 1:
        them->SetActive(false), chaos_.parked.emplace_back(them);
        break;
      case 2:
        if (Direct())
          scene.DestroyImmediate(them);
        else
          scene.Destroy(them);
        break;
      case 3:
        scene.Destroy(them);
        break;
      case 4:
        self->GetComponent<Collider2D>()->SetEnabled(false), chaos_.parked.emplace_back(self);
        break;
      case 5:
        other.transform().SetPosition(Vec3{chaos_.rng.Range(-5.0f, 5.0f), chaos_.rng.Range(-5.0f, 5.0f)});
        break;
      case 6:
        self->AddComponent<Filler>();
        break;  // the list being walked grows
      case 7: {
        Collider2D* c = self->GetComponent<Collider2D>();
        c->SetEnabled(false);
        c->SetEnabled(true);  // leaves and joins again within the call
        break;
      }
      default:
        if (Direct()) Restore();
        break;
    }
  }

  // Called straight from the physics step, with no object's hooks further up the stack.
  bool Direct() const { return chaos_.depth == 1 && chaos_.scene->clock().inFixedStep(); }

  void Restore() {
    if (chaos_.parked.empty()) return;
    GameObject* o = chaos_.parked.back().Get();
    chaos_.parked.pop_back();
    if (!o) return;
    o->SetActive(true);
    if (Collider2D* c = o->GetComponent<Collider2D>()) c->SetEnabled(true);
  }

  Chaos& chaos_;
  int index_;
  std::set<int> inside_;
};

class TriggerCallbacks : public testing::TestWithParam<std::uint64_t> {};

TEST_P(TriggerCallbacks, DrasticCallbacksNeverBreakTheSequenceOrTheMemory) {
  Chaos chaos(GetParam());  // before the scene: components use it until they are gone
  Scene scene;
  chaos.scene = &scene;
  PhysicsLayers layers({"A", "B"});
  layers.SetCollision(0, 1, true);
  layers.SetCollision(1, 1, true);
  scene.physics().SetLayers(layers);
  Random rng(GetParam() + 1);
  for (int i = 0; i < 120; ++i) {
    GameObject* o = MakeObject(scene, std::to_string(i), {rng.Range(-5.0f, 5.0f), rng.Range(-5.0f, 5.0f)}, i % 2);
    o->AddComponent<CircleCollider2D>(rng.Range(0.3f, 1.0f), Vec2{}, rng.Chance(0.6f));
    o->AddComponent<Chaotic>(chaos, i);
    if (i % 3 == 0) o->AddComponent<Chaotic>(chaos, i);  // two listeners on one object
  }

  chaos.mischief = 0.05f;
  for (int step = 0; step < 60; ++step) {
    scene.Tick(kStep);
    for (int k = 0; k < 3; ++k) {  // bring some back between steps, too
      if (chaos.parked.empty()) break;
      GameObject* o = chaos.parked.front().Get();
      chaos.parked.erase(chaos.parked.begin());
      if (!o) continue;
      o->SetActive(true);
      if (Collider2D* c = o->GetComponent<Collider2D>()) c->SetEnabled(true);
    }
  }
  EXPECT_GT(chaos.hooks, 2000) << "crowded enough to have tested something";
  EXPECT_EQ(chaos.faults, 0) << "a hook came out of sequence";

  // Calm: every listener's pairs are then exactly the overlapping ones.
  chaos.mischief = 0.0f;
  scene.Tick(kStep);
  scene.Tick(kStep);
  std::vector<Chaotic*> listeners;
  scene.FindObjectsOfType(listeners);
  std::vector<Collider2D*> colliders;
  scene.FindObjectsOfType(colliders);
  for (Chaotic* listener : listeners) {
    const Collider2D* self = listener->GetComponent<Collider2D>();
    std::set<int> expected;
    if (self && self->isActiveAndEnabled())
      for (const Collider2D* other : colliders) {
        if (other == self || !other->isActiveAndEnabled() || !(self->isTrigger() || other->isTrigger())) continue;
        if (!layers.Collide(self->gameObject()->layer(), other->gameObject()->layer())) continue;
        if (Overlap(self->WorldShape(), other->WorldShape())) expected.insert(IndexOf(*other));
      }
    EXPECT_EQ(listener->inside(), expected) << "listener on " << listener->gameObject()->name();
  }
  EXPECT_EQ(chaos.faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TriggerCallbacks, testing::Values(77u, 1234u, 99991u));

}  // namespace
