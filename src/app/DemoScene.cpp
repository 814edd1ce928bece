/*
 * Builds a playable scene in one call and defines the components that move in it. BuildDemoScene
 * makes the HUD first, since the hero walks by its joystick and the pickups need its counter and
 * button; the ground, hero, camera, sign and enemies follow, and the hero and enemies go to
 * BuildDemoPickups last. From then on each Update moves its own object: the hero by the stick, the
 * chasers and the spark by the clock. The map is 20 by 30 units, centred on the origin.
 */
#include "app/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/DemoHud.h"
#include "app/DemoJoystick.h"
#include "app/DemoPickups.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/FrameAnimator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace gorvo::app {

using namespace gorvo::engine;

namespace {

constexpr float kMapHalfWidth = 10.0f;
constexpr float kMapHalfHeight = 15.0f;
// Both map sides are whole multiples of this, so the tiles end at the edges: 20 / 2 = 10 across,
// 30 / 2 = 15 up.
constexpr float kTile = 2.0f;
// Below everything else on the back layer, which effects lying on the ground sort by height.
constexpr int kGroundOrder = -32000;

// Lower on the map draws in front.
int DepthOrder(float y) { return static_cast<int>(y * -1000.0f); }

// `margin` holds a body's width inside the edge: 0.6 limits x to -9.4..9.4 and y to -14.4..14.4.
// It must stay below the half sizes, or std::clamp gets its limits swapped, which is undefined.
Vec2 ClampToMap(Vec2 p, float margin) {
  return {std::clamp(p.x, -kMapHalfWidth + margin, kMapHalfWidth - margin),
          std::clamp(p.y, -kMapHalfHeight + margin, kMapHalfHeight - margin)};
}

SpriteRenderer* AddSprite(Scene& scene, Transform* parent, const char* sprite, Vec2 localPos, Vec2 size,
                          const char* layer, int order = 0) {
  GameObject* o = scene.CreateObject(sprite, parent);
  o->transform().SetLocalPosition(localPos);
  auto* r = o->AddComponent<SpriteRenderer>(sprite, size);
  r->SetSortingLayer(layer);
  r->SetSortingOrder(order);
  return r;
}

WorldText* AddText(Scene& scene, Transform* parent, std::string text, Vec2 localPos, float size, const char* layer,
                   int order) {
  GameObject* o = scene.CreateObject("text", parent);
  o->transform().SetLocalPosition(localPos);
  auto* t = o->AddComponent<WorldText>(std::move(text), size);
  t->SetSortingLayer(layer);
  t->SetSortingOrder(order);
  t->SetOutline(size * 0.06f);
  return t;
}

// Walks by the joystick; the art faces left, so it is mirrored while walking right.
class DemoHero final : public Component {
 public:
  DemoHero(const DemoJoystick& stick, SpriteRenderer* body, FrameAnimator* anim, ParticleEmitter* dust)
      : stick_(stick), body_(body), anim_(anim), dust_(dust) {}

 protected:
  void Start() override { anim_->Play("Gorvo Main Idle"); }
  void Update() override {
    const Vec2 dir = stick_.value();
    const bool moving = dir.SqrMagnitude() > 0.0f;
    // The stick's magnitude scales the speed: 0.5 gives 1.75 units a second, whatever the frame
    // rate.
    Vec2 p = transform().position().xy() + dir * (kSpeed * scene().clock().deltaTime());
    p = ClampToMap(p, 0.6f);
    transform().SetPosition(p);
    if (moving) {
      if (!anim_->IsPlaying("Gorvo Main Run")) anim_->Play("Gorvo Main Run");
      // Walking straight up or down keeps the last facing.
      if (dir.x != 0.0f) body_->SetFlipX(dir.x > 0.0f);
      if (!dust_->isEmitting()) dust_->Play();
    } else {
      if (!anim_->IsPlaying("Gorvo Main Idle")) anim_->Play("Gorvo Main Idle");
      dust_->Stop();
    }
    // Sorted by the object's own y, near the shadow, not by the raised sprite's, so walkers
    // overlap by where they stand.
    body_->SetSortingOrder(DepthOrder(p.y));
  }

 private:
  static constexpr float kSpeed = 3.5f;
  const DemoJoystick& stick_;
  SpriteRenderer* body_;
  FrameAnimator* anim_;
  ParticleEmitter* dust_;
};

// Closes in on the hero and circles at a distance, so the demo always has a crowd in view.
class DemoChaser final : public Component {
 public:
  DemoChaser(Ref<GameObject> hero, SpriteRenderer* body, float phase) : hero_(hero), body_(body), phase_(phase) {}

 protected:
  void Update() override {
    GameObject* hero = hero_.Get();
    if (!hero) return;
    const float t = static_cast<float>(scene().clock().time());
    const Vec2 here = transform().position().xy();
    // A point 2.6 from the hero turning 25 degrees a second, a lap in 14.4 s. It moves at about
    // 1.13 units a second, slower than kSpeed, so a chaser can catch it while the hero stands
    // still.
    const Vec2 goal = hero->transform().position().xy() + Rotate({2.6f, 0.0f}, phase_ + t * 25.0f);
    const Vec2 to = goal - here;
    // Capped at the distance left, so a chaser lands on the goal and does not overshoot and
    // jitter.
    const float step = std::min(to.Magnitude(), kSpeed * scene().clock().deltaTime());
    const Vec2 p = here + to.Normalized() * step;
    transform().SetPosition(p);
    // The dead band stops the sprite flipping back and forth once the goal is reached or almost
    // straight above or below.
    if (std::abs(to.x) > 0.05f) body_->SetFlipX(to.x > 0.0f);
    body_->SetSortingOrder(DepthOrder(p.y));
  }

 private:
  static constexpr float kSpeed = 1.6f;
  Ref<GameObject> hero_;
  SpriteRenderer* body_;
  float phase_;
};

// A spark circling the hero, to show trails.
class DemoOrbiter final : public Component {
 protected:
  void Update() override {
    const float t = static_cast<float>(scene().clock().time());
    // 200 degrees a second is a lap in 1.8 s; the position is local, so the circle travels with
    // the hero.
    transform().SetLocalPosition(Rotate({1.4f, 0.0f}, t * 200.0f) + Vec2{0.0f, 0.6f});
  }
};

}  // namespace

void BuildDemoScene(Scene& scene, const GameAssets& assets) {
  const DemoHud hud = BuildDemoHud(scene);

  GameObject* ground = scene.CreateObject("ground");
  // Ground: whole tiles over the map, mirrored in a fixed pattern so the repeat is not seen.
  int tile = 0;
  for (float y = -kMapHalfHeight + kTile / 2; y < kMapHalfHeight; y += kTile) {
    for (float x = -kMapHalfWidth + kTile / 2; x < kMapHalfWidth; x += kTile, ++tile) {
      SpriteRenderer* r =
          AddSprite(scene, &ground->transform(), "ground", {x, y}, {kTile, kTile}, "BackGround", kGroundOrder);
      // Tile 1 gives 7 + 0 = 7, odd, so it is mirrored across; tile 3 gives 21 + 1 = 22 and is
      // not.
      r->SetFlipX((tile * 7 + tile / 3) % 2 == 1);
      r->SetFlipY((tile * 5 / 2) % 3 == 0);
    }
  }

  // Hero: shadow, body with its two animations, dust and an orbiting spark.
  GameObject* hero = scene.CreateObject("hero");
  AddSprite(scene, &hero->transform(), "shadow", {0.0f, 0.05f}, {1.2f, 0.45f}, "BackGround", 1);
  SpriteRenderer* body = AddSprite(scene, &hero->transform(), "player_0", {0.0f, 0.75f}, {1.6f, 1.6f}, "Object");
  auto* anim = body->gameObject()->AddComponent<FrameAnimator>();
  anim->AddClip({"Gorvo Main Idle", {"player_0"}, 4.0f, true, {}});
  anim->AddClip({"Gorvo Main Run", {"player_0", "player_1"}, 8.0f, true, {}});
  GameObject* dustObject = scene.CreateObject("dust", &hero->transform());
  auto* dust = dustObject->AddComponent<ParticleEmitter>(48);
  dust->loop = true;
  dust->playOnEnable = false;
  dust->rate = 14.0f;
  dust->direction = 90.0f;
  dust->spread = 120.0f;
  dust->speedMin = 0.2f;
  dust->speedMax = 0.6f;
  dust->sizeMin = 0.2f;
  dust->sizeMax = 0.35f;
  dust->endSizeFactor = 2.0f;
  dust->startColor = Color::FromRgba8(235, 225, 190, 170);
  dust->endColor = Color::FromRgba8(235, 225, 190, 0);
  dust->SetSortingLayer("Fx");
  // Added once the sprite, clips and dust exist, as its Start plays the idle clip. It keeps a
  // reference to the joystick, which must outlive it.
  hero->AddComponent<DemoHero>(*hud.joystick, body, anim, dust);

  GameObject* orbiter = scene.CreateObject("orbiter", &hero->transform());
  orbiter->AddComponent<DemoOrbiter>();
  auto* spark = orbiter->AddComponent<SpriteRenderer>("spark", Vec2{0.45f, 0.45f});
  spark->SetColor(Color::FromRgba8(255, 240, 150));
  spark->SetSortingLayer("Flying");
  auto* trail = orbiter->AddComponent<TrailRenderer>();
  trail->time = 0.35f;
  trail->width = 0.22f;
  trail->startColor = Color::FromRgba8(255, 220, 90, 230);
  trail->endColor = Color::FromRgba8(255, 120, 40, 0);
  trail->SetSortingLayer("Bullet");

  // Camera: follows the hero inside the map.
  GameObject* camObject = scene.CreateObject("camera");
  auto* camera = camObject->AddComponent<Camera>();
  camera->SetOrthographicSize(8.0f);
  camera->backgroundColor = Color::FromRgba8(34, 52, 30);
  auto* rig = camObject->AddComponent<CameraFollow>();
  rig->target = hero;
  rig->softZone = {0.25f, 0.15f};
  rig->damping = 0.25f;
  rig->bounds = WorldRect{{-kMapHalfWidth, -kMapHalfHeight}, {kMapHalfWidth, kMapHalfHeight}};

  // Sign near the start.
  GameObject* sign = scene.CreateObject("sign");
  sign->transform().SetPosition({0.0f, 4.2f});
  // The sign sorts as if it stood at y 3, below its centre at 4.2: its panel gets -3000, so a hero
  // at y 2 (-2000) covers it and one at y 4 (-4000) goes behind. The parts on the panel add 1 and
  // 2 to stack in front of it.
  AddSprite(scene, &sign->transform(), "panel", {0, 0}, {6.0f, 2.6f}, "Object", DepthOrder(3.0f));
  AddText(scene, &sign->transform(), "Gorvo Defend", {0.0f, 0.5f}, 0.8f, "Object", DepthOrder(3.0f) + 1)
      ->SetColor(Color::FromRgba8(250, 250, 245));
  AddSprite(scene, &sign->transform(), "button", {0.0f, -0.55f}, {4.2f, 1.1f}, "Object", DepthOrder(3.0f) + 1);
  AddText(scene, &sign->transform(), "Drag or WASD", {0.0f, -0.5f}, 0.5f, "Object", DepthOrder(3.0f) + 2);

  // Enemies around the hero.
  std::vector<Ref<GameObject>> enemies;
  for (int i = 0; i < 5; ++i) {
    GameObject* enemy = scene.CreateObject("enemy");
    enemies.emplace_back(enemy);
    // 72 degrees apart makes an even ring of five; the chasers' phases use the same spacing, so
    // their goals stay spread out.
    enemy->transform().SetPosition(Rotate({5.0f, 0.0f}, 72.0f * static_cast<float>(i) + 20.0f));
    AddSprite(scene, &enemy->transform(), "shadow", {0.0f, 0.05f}, {1.2f, 0.45f}, "BackGround", 1);
    SpriteRenderer* enemyBody = AddSprite(scene, &enemy->transform(), "enemy_0", {0.0f, 0.7f}, {1.5f, 1.5f}, "Object");
    auto* hop = enemyBody->gameObject()->AddComponent<FrameAnimator>();
    // Each hop is a little faster than the one before, 4.0 to 5.2 frames a second, so the crowd
    // falls out of step.
    hop->AddClip({"run", {"enemy_0", "enemy_1"}, 4.0f + static_cast<float>(i) * 0.3f, true, {}});
    hop->Play("run");
    enemy->AddComponent<DemoChaser>(hero, enemyBody, 72.0f * static_cast<float>(i));
  }

  // Coins, drops, chests and effects come from the game's pools.
  BuildDemoPickups(scene, assets, *hero, std::move(enemies), hud.coinCount, hud.spawnButton);
}

}  // namespace gorvo::app
