/*
 * Turns table rows into prefabs whose build functions assemble the object tree only when called.
 * TowerTemplate and TowerBulletTemplate resolve the class name once, then capture a copy of the
 * row and a pointer to the class info, so that info has to outlive the prefab. BuildTower lets the
 * class add its component, then fills in the shared fields and hands over to BuildHead for the
 * turning part. A tower makes its bullet prefab from its own row and does not look up the one
 * registered under the bullet key.
 */
#include "defences/TowerTemplates.h"

#include <string>

#include "core/common/Constant.h"
#include "core/common/PrefabRegistry.h"
#include "defences/Tower.h"
#include "defences/TowerBullet.h"
#include "defences/TowerClasses.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/base/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/FrameAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "pickups/PickupTemplates.h"

namespace gorvo {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

constexpr const char* kAttackClip = "Attack";
constexpr float kDefaultRadius = 0.15f;

// An empty name means no sound and gives null without asking the registry.
const engine::AudioClip* ClipAt(const std::string& name) {
  return name.empty() ? nullptr : engine::AudioClips().Find(name);
}

void BuildHead(Scene& scene, GameObject& root, Tower& tower, const TowerKindDef& kind, const TowerClassInfo& info) {
  GameObject* head = scene.CreateObject("head", &root.transform());
  head->transform().SetLocalPosition(kind.headAt);
  // The muzzles are children of the head, so their angles add to this one: with a rest angle of 90
  // and a muzzle angle of 10, shots leave at 100 while the root is unturned.
  head->transform().SetLocalRotationZ(info.restAngle);
  tower.gunTransform = head;
  engine::SpriteRenderer* sprite = AddSprite(scene, head->transform(), "icon", kind.head);
  tower.headSprite = sprite;
  if (kind.attack) {
    // The animator sits on the icon's object, beside the sprite whose frames it plays, not on the
    // head.
    auto* clips = sprite->gameObject()->AddComponent<engine::FrameAnimator>();
    clips->AddClip({kAttackClip, kind.attack->frames, kind.attack->frameRate, false, {}});
    tower.anim = clips;
    tower.attackAnim = kAttackClip;
  }
  // lstFirePos keeps the table's order, so index i, the object "fire_i" and row i of the muzzles
  // all match.
  for (size_t i = 0; i < kind.muzzles.size(); ++i) {
    GameObject* muzzle = scene.CreateObject("fire_" + std::to_string(i), &head->transform());
    muzzle->transform().SetLocalPosition(kind.muzzles[i].at);
    muzzle->transform().SetLocalRotationZ(kind.muzzles[i].angle);
    tower.lstFirePos.emplace_back(muzzle);
  }
}

GameObject* BuildTower(Scene& scene, Transform* parent, ETowerType type, const TowerKindDef& kind,
                       const TowerClassInfo& info) {
  const std::string key = TowerTemplateKey(type);
  GameObject* root = scene.CreateObject(key, parent);
  // The class adds its own component here; everything below writes into it, so this has to come
  // first.
  Tower* tower = info.add(*root, kind);
  tower->towerType = type;
  tower->baseSprite = AddSprite(scene, root->transform(), "base", kind.base);
  BuildHead(scene, *root, *tower, kind, info);
  if (kind.bullet) {
    // This prefab is empty when the bullet's class is unknown, while the speed is still set from
    // the row.
    tower->bulletPrefabs = TowerBulletTemplate(type, kind);
    tower->bulletSpeed = kind.bullet->speed;
  }
  tower->shotFx = PrefabRegistry::CopyFor(kind.shotFx, key);
  tower->shotFxScale = kind.shotFxScale;
  tower->shotSfx = ClipAt(kind.shotSfx);
  tower->hitFx = PrefabRegistry::CopyFor(kind.hitFx, key);
  tower->fxScale = kind.fxScale;
  tower->hitSfx = ClipAt(kind.hitSfx);
  return root;
}

GameObject* BuildBullet(Scene& scene, Transform* parent, const std::string& key, const TowerBulletDef& def,
                        const TowerBulletClassInfo& info) {
  GameObject* root = scene.CreateObject(key, parent);
  // The layer goes on the root because that is the object carrying the collider.
  root->SetLayer(scene.physics().layers().NameToLayer(Constant::LAYER_PlayerBullet));
  TowerBullet* bullet = info.add(*root, def);
  AddSprite(scene, root->transform(), "icon", def.sprite);
  // A class that does not hit on its way gets no collider, and its radius is not read here.
  // Otherwise a row without a radius gets 0.15, and one with 0.3 keeps 0.3.
  if (info.trigger)
    root->AddComponent<engine::CircleCollider2D>(def.radius.value_or(kDefaultRadius), engine::Vec2{}, true);
  bullet->rotate = def.rotate;
  bullet->rotateSpeed = def.rotateSpeed;
  bullet->piercingAll = def.piercingAll;
  bullet->visualFx = PrefabRegistry::CopyFor(def.visualFx, key);
  return root;
}

}  // namespace

std::string TowerTemplateKey(ETowerType type) { return "Tower/" + std::string(engine::EnumName(type)); }
std::string TowerBulletKey(ETowerType type) { return TowerTemplateKey(type) + "/bullet"; }

engine::Prefab TowerTemplate(ETowerType type, const TowerKindDef& kind) {
  const TowerClassInfo* info = FindTowerClass(kind.towerClass);
  if (!info) return {};
  return {TowerTemplateKey(type),
          [type, kind, info](Scene& scene, Transform* parent) { return BuildTower(scene, parent, type, kind, *info); }};
}

engine::Prefab TowerBulletTemplate(ETowerType type, const TowerKindDef& kind) {
  if (!kind.bullet) return {};
  const TowerBulletClassInfo* info = FindTowerBulletClass(kind.bullet->bulletClass);
  if (!info) return {};
  const std::string key = TowerBulletKey(type);
  // Only the bullet's part of the row is copied, so this prefab does not depend on the tower's row
  // staying alive.
  return {key, [key, def = *kind.bullet, info](Scene& scene, Transform* parent) {
            return BuildBullet(scene, parent, key, def, *info);
          }};
}

void RegisterTowerTemplates(const DataTower& table) {
  for (const auto& [type, kind] : table.dicTower) {
    engine::Prefab tower = TowerTemplate(type, kind);
    if (!tower) {
      engine::Log::Error("tower {}: no tower class '{}'; not registered", engine::EnumName(type), kind.towerClass);
      // Skipping here leaves out the bullet too, even if its own class is known; the other kinds
      // are still registered.
      continue;
    }
    PrefabRegistry::Register(std::move(tower));
    // For a kind without a bullet, or with an unknown bullet class, the prefab passed here is
    // empty.
    PrefabRegistry::Register(TowerBulletTemplate(type, kind));
  }
}

}  // namespace gorvo
