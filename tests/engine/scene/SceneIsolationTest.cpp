// Two scenes in one process share nothing: objects, handles, the current scene and the
// per-battle services each belong to one scene.
#include <gtest/gtest.h>

#include <thread>

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Device.h"
#include "engine/base/Localization.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Remembers the scene that was current when its hooks ran.
struct SeesCurrent : Component {
  // Both start as null, so a hook that never ran cannot pass for one that saw the right scene.
  Scene* atAwake = nullptr;
  Scene* atUpdate = nullptr;
  void Awake() override { atAwake = Scene::Current(); }
  void Update() override { atUpdate = Scene::Current(); }
};

// Carries nothing: its type alone is the key under which Instance looks it up.
struct Marker : Component {};

}  // namespace

TEST(SceneIsolation, ARefResolvesOnlyInItsOwnSceneAndReadsNullOnceTheSceneIsGone) {
  // Declared outside the block so that it outlives the scene it points into.
  Ref<GameObject> stale;
  {
    Scene gone;
    Scene other;
    GameObject* mine = gone.CreateObject("mine");
    GameObject* theirs = other.CreateObject("theirs");
    stale = mine;
    EXPECT_FALSE(stale == Ref<GameObject>(theirs)) << "handles of two scenes never compare equal";
    // Makes the other scene current, to show that the handle itself leads to its scene.
    Scene::Scope scope(other);
    EXPECT_EQ(stale.Get(), mine) << "resolving does not depend on the current scene";
  }
  EXPECT_FALSE(stale);
  Scene next;  // takes over the table `gone` left behind on this thread
  // Several objects are made so that the slot the old handle names is likely to be in use again.
  for (int i = 0; i < 8; ++i) next.CreateObject("new");
  EXPECT_FALSE(stale) << "a newer scene's objects in the old slots are out of its reach";
}

TEST(SceneIsolation, EachSceneIsCurrentWhileItRunsAndTheFirstOneOtherwise) {
  Scene first;
  Scene second;
  EXPECT_EQ(Scene::Current(), &first);
  auto* sees = second.CreateObject("o")->AddComponent<SeesCurrent>();
  EXPECT_EQ(sees->atAwake, &second) << "adding a component runs its hooks in its scene";
  // The tick makes the second scene current for its duration only, though the first is the current
  // one before and after.
  second.Tick(kFrame);
  EXPECT_EQ(sees->atUpdate, &second);
  EXPECT_EQ(Scene::Current(), &first) << "restored when the frame is done";
  {
    // Scopes nest: each puts back whatever was current when it was opened, so the inner one
    // returns to the second scene and the outer one to the first.
    Scene::Scope outer(second);
    {
      Scene::Scope inner(first);
      EXPECT_EQ(Scene::Current(), &first);
    }
    EXPECT_EQ(Scene::Current(), &second);
  }
  EXPECT_EQ(Scene::Current(), &first);
}

TEST(SceneIsolation, PublishedInstancesBelongToTheirScene) {
  Scene a;
  Scene b;
  Marker* inA = a.CreateObject("m")->AddComponent<Marker>();
  a.SetInstance(inA);
  EXPECT_EQ(a.Instance<Marker>(), inA);
  EXPECT_EQ(b.Instance<Marker>(), nullptr);
  // Opened just before the refused call, whose message is checked below.
  LogCapture log;
  // A scene accepts only its own components as instances; a foreign one is logged and the slot
  // stays empty.
  b.SetInstance(inA);
  EXPECT_EQ(b.Instance<Marker>(), nullptr);
  EXPECT_TRUE(log.Contains("belongs to another scene"));
  a.DestroyImmediate(inA->gameObject());
  EXPECT_EQ(a.Instance<Marker>(), nullptr) << "cleared with its object";
}

TEST(SceneIsolation, LocalisationDeviceAndAudioBackendArePerScene) {
  SilentAudioBackend backendOfA;  // outlive the scene that uses them
  // Locals are destroyed in reverse order, so being declared ahead of the scenes lets the backend
  // and the device go after them.
  NullDevice deviceOfA;
  Scene a;
  Scene b;
  {
    // The three setters take no scene and act on the current one, so the scope decides who
    // receives the settings.
    Scene::Scope scope(a);
    Localization::Current().SetLanguage("en", {{"play", "Play"}});
    SetDevice(&deviceOfA);
    SetAudioBackend(&backendOfA);
  }
  {
    Scene::Scope scope(b);
    EXPECT_EQ(Localization::Current().Get("play"), "");
    // Compares addresses, since the question is whether b uses the very same object.
    EXPECT_NE(&Device(), &deviceOfA);
    EXPECT_NE(&AudioBackend(), &backendOfA);
    // Sent while b is current, so the count on the first scene's device must still be 0 at the
    // end.
    Device().Vibrate(5);
  }
  // Going back to the first scene shows that its settings survived the visit to b.
  Scene::Scope scope(a);
  EXPECT_EQ(Localization::Current().Get("play"), "Play");
  EXPECT_EQ(&Device(), &deviceOfA);
  EXPECT_EQ(deviceOfA.vibrations, 0);
  EXPECT_EQ(&AudioBackend(), &backendOfA);
}

TEST(SceneIsolation, AnotherThreadStartsWithNoSceneAndAContextOfItsOwn) {
  Scene here;
  // No scope is needed: the only scene on this thread is the current one, and the text lands in
  // its context.
  Localization::Current().SetLanguage("en", {{"play", "Play"}});
  // Both results begin with the wrong answer, so the checks pass only if the thread really wrote
  // them.
  Scene* seen = &here;
  bool sharedTexts = true;
  // Joined at once, so the thread has finished writing to these locals before they are read.
  std::thread([&] {
    seen = Scene::Current();
    sharedTexts = Localization::Current().Has("play");
  }).join();
  EXPECT_EQ(seen, nullptr);
  EXPECT_FALSE(sharedTexts);
}
