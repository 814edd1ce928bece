/*
 * Assembles the hero's object tree in code and wires its parts into Player. BuildHero makes the
 * root with its collider and components, then the helpers add children and return what Player
 * keeps a reference to. Child positions are local to their parent, with the hero's feet at the
 * root's origin. Shield, grave stone and hit-point bar are built inactive and wait for other code
 * to show them. SetSorting comes last, once the visual and the other parts are in place.
 */
#include "player/HeroBuilder.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/common/Constant.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/FrameAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "player/CharacterVisual.h"
#include "player/HpBarPlayer.h"
#include "player/Player.h"
#include "player/TankAnimation.h"
#include "player/TankMovement.h"
#include "player/TankRange.h"

namespace gorvo {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

// World units; the art is 128 px to the hero's 1.6 units.
constexpr float kBodyHeight = 1.6f;
// Also used as the height of the circle's centre, so the collider rests on the feet and spans 0 to
// 0.8.
constexpr float kColliderRadius = 0.4f;
constexpr Vec2 kShadowSize{1.2f, 0.45f};
constexpr float kArmPointHeight = 0.55f;  // the visual's reference point; the arms ride 0.25 above
constexpr float kShieldSize = 2.0f;
constexpr float kGraveStoneSize = 1.2f;
constexpr Vec2 kHpBarSize{1.2f, 0.16f};
// With a bar 0.16 high, centred on this height, it covers 1.77 to 1.93 and clears the body's top
// at 1.6.
constexpr float kHpBarHeight = 1.85f;

// One animation clip as a row of numbered sprites. The clip names come from CharacterVisual, so
// what it asks the animator to play is what is added here.
struct ClipArt {
  std::string_view clip;
  const char* frames;  // stem of the art: <frames>_0, <frames>_1, ...
  int count;
  float frameRate;
  bool loop;
};
// The attack clip alone does not loop: CharacterVisual goes back to idle when it completes. Its 2
// frames at a rate of 8 last a quarter of a second.
constexpr std::array<ClipArt, 3> kClips{{
    {CharacterVisual::kIdleClip, "hero_idle", 4, 6.0f, true},
    {CharacterVisual::kRunClip, "hero_run", 6, 12.0f, true},
    {CharacterVisual::kAttackClip, "hero_attack", 2, 8.0f, false},
}};

GameObject* AddChild(Scene& scene, engine::Transform& parent, std::string name, Vec2 localPos = {}) {
  GameObject* o = scene.CreateObject(std::move(name), &parent);
  o->transform().SetLocalPosition(localPos);
  return o;
}

// The pivot is the point of the sprite placed on the object's origin, as a fraction of its size:
// {0.5, 0} stands it on its bottom centre, {0, 0.5} hangs it from the middle of its left edge.
engine::SpriteRenderer* AddSprite(GameObject& o, const char* sprite, Vec2 size, std::string_view layer,
                                  Vec2 pivot = {0.5f, 0.5f}) {
  auto* r = o.AddComponent<engine::SpriteRenderer>(sprite, size);
  r->SetSortingLayer(std::string(layer));
  r->SetPivot(pivot);
  return r;
}

// CharacterVisual sits on the Visual object, while the renderer and animator share the Body child.
// ArmPoint is a sibling of Body, so changes to the body's transform leave it in place.
CharacterVisual* AddVisual(Scene& scene, GameObject& hero) {
  GameObject* visual = AddChild(scene, hero.transform(), "Visual");
  GameObject* body = AddChild(scene, visual->transform(), "Body");
  // Starts on the first frame of the idle clip, standing on the feet.
  engine::SpriteRenderer* icon =
      AddSprite(*body, "hero_idle_0", {kBodyHeight, kBodyHeight}, Constant::SORTING_LAYER_Object, {0.5f, 0.0f});
  auto* anim = body->AddComponent<engine::FrameAnimator>();
  for (const ClipArt& art : kClips) {
    engine::FrameClip clip{std::string(art.clip), {}, art.frameRate, art.loop, {}};
    // Numbering starts at 0, so hero_run with a count of 6 asks for hero_run_0 to hero_run_5.
    for (int i = 0; i < art.count; ++i) clip.frames.push_back(std::string(art.frames) + "_" + std::to_string(i));
    anim->AddClip(std::move(clip));
  }
  auto* look = visual->AddComponent<CharacterVisual>();
  look->icon = icon;
  look->anim = anim;
  look->armRoot = AddChild(scene, visual->transform(), "ArmPoint", {0.0f, kArmPointHeight});
  return look;
}

// The weapon arms turn about it (the weapon rig puts them there); it rides above the visual.
GameObject* AddArmRoot(Scene& scene, GameObject& hero) {
  // 0.55 + 0.25 = 0.80, the height CharacterVisual::Update gives it while the visual is unmoved,
  // so the arms do not jump on the first frame.
  return AddChild(scene, hero.transform(), "ArmRoot", {0.0f, kArmPointHeight + CharacterVisual::kArmLift});
}

GameObject* AddHidden(Scene& scene, GameObject& hero, const char* name, const char* sprite, Vec2 localPos, float size,
                      std::string_view layer, Vec2 pivot) {
  GameObject* o = AddChild(scene, hero.transform(), name, localPos);
  AddSprite(*o, sprite, {size, size}, layer, pivot);
  // Switched off after the sprite is added; the returned object is what Player uses to reach it
  // while hidden.
  o->SetActive(false);
  return o;
}

// Drawn from its left end, so the fill shrinks towards it.
HpBarPlayer* AddHpBar(Scene& scene, GameObject& hero) {
  // Shifted left by half its width: from -0.6, a bar 1.2 wide reaches 0.6 and is centred over the
  // hero.
  GameObject* o = AddChild(scene, hero.transform(), "HpBar", {-kHpBarSize.x * 0.5f, kHpBarHeight});
  AddSprite(*o, "hero_hpbar_back", kHpBarSize, Constant::SORTING_LAYER_FxFlying, {0.0f, 0.5f});
  // A child at the back's own origin with the same left pivot, so scaling its x keeps the left
  // edges together.
  GameObject* fill = AddChild(scene, o->transform(), "Fill");
  engine::SpriteRenderer* fillSprite =
      AddSprite(*fill, "hero_hpbar_fill", kHpBarSize, Constant::SORTING_LAYER_FxFlying, {0.0f, 0.5f});
  // Both sprites share a layer; the higher order puts the fill in front of the back, which keeps
  // its default order.
  fillSprite->SetSortingOrder(1);
  auto* bar = o->AddComponent<HpBarPlayer>();
  bar->bar = fillSprite;
  bar->fullHpSprite = "hero_hpbar_fill";
  o->SetActive(false);  // shown from the start of a game
  return bar;
}

}  // namespace

Player* BuildHero(Scene& scene, Vec2 at) {
  GameObject* hero = scene.CreateObject("Player");
  hero->transform().SetPosition(at);
  hero->SetLayer(scene.physics().layers().NameToLayer(Constant::LAYER_Player));
  hero->AddComponent<engine::CircleCollider2D>(kColliderRadius, Vec2{0.0f, kColliderRadius});
  AddSprite(*AddChild(scene, hero->transform(), "Shadow", {0.0f, 0.05f}), "shadow", kShadowSize,
            Constant::SORTING_LAYER_BackGround);

  auto* player = hero->AddComponent<Player>();
  player->tankMovement = hero->AddComponent<TankMovement>();
  player->tankRange = hero->AddComponent<TankRange>();
  hero->AddComponent<TankAnimation>();
  player->currentVisual = AddVisual(scene, *hero);
  player->armRoot = AddArmRoot(scene, *hero);
  // Centred at 0.8 with a size of 2, the shield spans -0.2 to 1.8 and so covers the whole body.
  player->shieldObj = AddHidden(scene, *hero, "Shield", "shield", {0.0f, kBodyHeight * 0.5f}, kShieldSize,
                                Constant::SORTING_LAYER_Fx, {0.5f, 0.5f});
  player->graveStone = AddHidden(scene, *hero, "GraveStone", "grave_stone", {}, kGraveStoneSize,
                                 Constant::SORTING_LAYER_Object, {0.5f, 0.0f});
  player->hpBar = AddHpBar(scene, *hero);
  player->SetSorting();
  return player;
}

}  // namespace gorvo
