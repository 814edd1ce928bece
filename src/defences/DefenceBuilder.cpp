#include "defences/DefenceBuilder.h"

#include <string>
#include <vector>

#include "core/common/Constant.h"
#include "core/common/PrefabRegistry.h"
#include "data/DataTower.h"
#include "defences/Barrier.h"
#include "defences/BuildingHPBar.h"
#include "defences/BuildingManager.h"
#include "defences/Capital.h"
#include "defences/Trap.h"
#include "engine/base/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/FrameAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "presentation/BattlefieldLayout.h"
#include "util/Helper.h"

namespace gorvo {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

// World sizes of the art (about 56 pixels a unit on a 540 x 960 screen) and the share of it the
// collider covers, from the bottom.
constexpr Vec2 kCapitalSize{3.4f, 3.0f};
constexpr Vec2 kBarrierSize{3.0f, 1.4f};
constexpr Vec2 kRubbleSize{3.0f, 0.9f};
constexpr float kBodyShare = 0.8f;
// A barrier's HP bar floats this far above its art; the Capital's lies this far below its foot,
// clear of the barrier standing on the Capital's top.
constexpr float kBarGap = 0.25f;
constexpr float kCapitalBarDrop = 0.6f;
constexpr Vec2 kBarSize{1.5f, 0.2f};
constexpr float kBarTextSize = 0.3f;
constexpr float kBarTextOutline = 0.05f;
constexpr float kTrapStrikeFrameRate = 18.0f;

engine::SpriteRenderer* AddSprite(GameObject& o, std::string_view sprite, Vec2 size, Vec2 pivot, std::string_view layer,
                                  int order) {
  auto* r = o.AddComponent<engine::SpriteRenderer>(std::string(sprite), size);
  r->SetPivot(pivot);
  r->SetSortingLayer(std::string(layer));
  r->SetSortingOrder(order);
  return r;
}

// The bar over a building's art: back, fill from the left end, and "current/maximum" over it.
BuildingHPBar* AddHpBar(Scene& scene, GameObject& building, float barY) {
  GameObject* holder = scene.CreateObject("HpBar", &building.transform());
  holder->transform().SetLocalPosition(Vec2{0.0f, barY});
  auto* hpBar = holder->AddComponent<BuildingHPBar>();
  GameObject* root = scene.CreateObject("bar", &holder->transform());
  AddSprite(*root, defence_art::kHpBarBack, kBarSize, {0.5f, 0.5f}, Constant::SORTING_LAYER_FxFlying, 0);
  GameObject* fill = scene.CreateObject("fill", &root->transform());
  fill->transform().SetLocalPosition(Vec2{-kBarSize.x * 0.5f, 0.0f});
  hpBar->bar = AddSprite(*fill, defence_art::kHpBarFull, kBarSize, {0.0f, 0.5f}, Constant::SORTING_LAYER_FxFlying, 1);
  GameObject* text = scene.CreateObject("text", &root->transform());
  text->transform().SetLocalPosition(Vec2{0.0f, kBarSize.y + kBarTextSize * 0.5f});
  auto* label = text->AddComponent<engine::WorldText>("", kBarTextSize);
  label->SetOutline(kBarTextOutline);
  label->SetSortingLayer(std::string(Constant::SORTING_LAYER_FxFlying));
  label->SetSortingOrder(2);
  hpBar->root = root;
  hpBar->textHp = label;
  hpBar->fullHpSprite = defence_art::kHpBarFull;
  hpBar->midHpSprite = defence_art::kHpBarMid;
  hpBar->lowHpSprite = defence_art::kHpBarLow;
  root->SetActive(false);
  return hpBar;
}

// A building standing on `at`: its collider on the Player layer, its icon (the art, resting
// on the point) and its bar at `barY` above the point. The object is left active, so every part
// has woken.
template <typename T>
T* AddBuilding(Scene& scene, const char* name, Vec2 at, Vec2 size, float barY, std::string_view whole,
               std::string_view damaged) {
  GameObject* o = scene.CreateObject(name);
  o->transform().SetPosition(at);
  o->SetLayer(scene.physics().layers().NameToLayer(Constant::LAYER_Player));
  o->AddComponent<engine::BoxCollider2D>(size * kBodyShare, Vec2{0.0f, size.y * kBodyShare * 0.5f});
  GameObject* icon = scene.CreateObject("icon", &o->transform());
  AddSprite(*icon, whole, size, {0.5f, 0.0f}, Constant::SORTING_LAYER_Object, Helper::GetSorting(engine::Vec3(at)));
  auto* building = o->AddComponent<T>();
  building->icon = icon;
  building->wholeSprite = whole;
  building->damagedSprite = damaged;
  building->hpBar = AddHpBar(scene, *o, barY);
  return building;
}

Barrier* AddBarrier(Scene& scene, Vec2 at) {
  auto* barrier = AddBuilding<Barrier>(scene, "Barrier", at, kBarrierSize, kBarrierSize.y + kBarGap,
                                       defence_art::kBarrier, defence_art::kBarrierDamaged);
  GameObject* rubble = scene.CreateObject("BarrierRubble");
  rubble->transform().SetPosition(at);
  AddSprite(*rubble, defence_art::kBarrierRubble, kRubbleSize, {0.5f, 0.0f}, Constant::SORTING_LAYER_OBSTACLE,
            Helper::GetSorting(engine::Vec3(at)));
  barrier->rubble = rubble;
  rubble->SetActive(false);
  barrier->gameObject()->SetActive(false);
  return barrier;
}

// A plate on the ground; its strike shoots the spikes up and sinks back to the plate.
Trap* AddTrap(Scene& scene, Vec2 at, Vec2 box, const engine::Prefab& fxHit) {
  GameObject* o = scene.CreateObject("Trap");
  o->transform().SetPosition(at);
  GameObject* icon = scene.CreateObject("icon", &o->transform());
  engine::SpriteRenderer* art =
      AddSprite(*icon, defence_art::kTrapIdle, box, {0.5f, 0.5f}, Constant::SORTING_LAYER_BackGround, 0);
  auto* anim = icon->AddComponent<engine::FrameAnimator>();
  anim->SetTarget(art);
  std::vector<std::string> frames(defence_art::kTrapStrike.begin(), defence_art::kTrapStrike.end());
  frames.emplace_back(defence_art::kTrapIdle);
  anim->AddClip({std::string(Trap::kShowClip), std::move(frames), kTrapStrikeFrameRate, false, {}});
  auto* trap = o->AddComponent<Trap>();
  trap->damageBox = box;
  trap->anim = anim;
  trap->fxHit = fxHit;
  o->SetActive(false);
  return trap;
}

}  // namespace

void BuildDefences(Scene& scene, BuildingManager& manager, const BattlefieldLayout& layout, const DataTower& table) {
  manager.capital = AddBuilding<Capital>(scene, "Capital", layout.capital, kCapitalSize, -kCapitalBarDrop,
                                         defence_art::kCapital, defence_art::kCapitalDamaged);
  for (Vec2 at : layout.lstBarrier) manager.lstBarrier.emplace_back(AddBarrier(scene, at));
  const engine::Prefab fxHit = PrefabRegistry::CopyFor(defence_art::kTrapHitFx, "Trap");
  for (Vec2 at : layout.lstTrap) manager.lstTrap.emplace_back(AddTrap(scene, at, table.trapBoxSize, fxHit));
}

}  // namespace gorvo
