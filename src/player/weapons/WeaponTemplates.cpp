/*
 * Turns table rows into prefabs, each a key and a function that creates the object tree when the
 * prefab is built. RegisterWeaponTemplates stores them; nothing is created in a scene at that
 * point. On a build, the class info adds the component first, the shared fields are filled from
 * the row, and the component's actual base decides whether a blade or a muzzle follows. A ranged
 * weapon gets its projectile as a prefab too, so shots are built later from their own copy of the
 * row's data.
 */
#include "player/weapons/WeaponTemplates.h"

#include <algorithm>

#include "core/common/Constant.h"
#include "core/common/PrefabRegistry.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "pickups/PickupTemplates.h"
#include "player/weapons/GunWeapon.h"
#include "player/weapons/MeleWeapon.h"
#include "player/weapons/RangeWeapon.h"
#include "player/weapons/WeaponBullet.h"
#include "player/weapons/WeaponClasses.h"
#include "player/weapons/WeaponHurtBox.h"
#include "player/weapons/WeaponRange.h"

namespace gorvo {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

// Least height of the blade's box in world units: a sprite 0.05 high still gets a box 0.2 high.
constexpr float kMinBladeWidth = 0.2f;

// The name is resolved in the physics world of the object's own scene, so the object must already
// belong to one.
void SetLayer(GameObject& o, std::string_view layer) { o.SetLayer(o.scene().physics().layers().NameToLayer(layer)); }

void BuildBlade(Scene& scene, GameObject& root, MeleWeapon& weapon, const WeaponDataConfig& c) {
  weapon.weaponLenght = c.weaponLenght;
  weapon.hitSfx = WeaponClipAt(c.hitSfx);
  // With any other motion the component keeps the one it was created with.
  if (c.motion == EWeaponMotion::Thrust || c.motion == EWeaponMotion::Sweep) weapon.motion = c.motion;

  GameObject* blade = scene.CreateObject("blade", &root.transform());
  SetLayer(*blade, Constant::LAYER_PlayerBullet);
  const engine::Vec2 size{c.weaponLenght, std::max(c.sprite.size.y, kMinBladeWidth)};
  // The centre sits half a length out, so the box runs from the grip to the tip: a length of 1.2
  // puts it at 0.6, covering 0 to 1.2.
  auto* collider = blade->AddComponent<engine::BoxCollider2D>(size, engine::Vec2{c.weaponLenght * 0.5f, 0.0f}, true);
  // Off until WeaponHurtBox enables it for a swing; left on, a resting blade would hit enemies
  // that touch it.
  collider->SetEnabled(false);
  // The box is added through the weapon, not directly, so a weapon class can supply its own kind
  // of hurt box.
  WeaponHurtBox* box = weapon.AddHurtBox(*blade);
  box->weaponCollider = collider;
  weapon.weaponHurtBox = box;

  GameObject* tip = scene.CreateObject("tip", &root.transform());
  tip->transform().SetLocalPosition({c.weaponLenght, 0.0f, 0.0f});
  weapon.weaponEnd = tip;
}

void BuildMuzzle(Scene& scene, GameObject& root, RangeWeapon& weapon, const WeaponDataConfig& c) {
  // Anything but Throw becomes Shot, whereas a blade ignores a motion that does not fit.
  weapon.motion = c.motion == EWeaponMotion::Throw ? EWeaponMotion::Throw : EWeaponMotion::Shot;
  weapon.hitFx = PrefabRegistry::CopyFor(c.hitFx, c.ID);
  weapon.hitfxScale = c.hitFxScale;
  weapon.hitSfx = WeaponClipAt(c.hitSfx);
  // Without a projectile in the row, the prefab and speed keep the component's defaults.
  if (c.bullet) {
    weapon.bulletPref = WeaponBulletTemplate(c);
    weapon.bulletSpeed = c.bullet->speed;
  }
  // Muzzle effects exist only on GunWeapon; for another ranged class the row's muzzleFx is not
  // used.
  if (auto* gun = dynamic_cast<GunWeapon*>(&weapon)) {
    gun->gunFx = PrefabRegistry::CopyFor(c.muzzleFx, c.ID);
    gun->fxScale = c.muzzleFxScale;
  }
  GameObject* muzzle = scene.CreateObject("muzzle", &root.transform());
  muzzle->transform().SetLocalPosition({c.weaponLenght, 0.0f, 0.0f});
  weapon.firePos = muzzle;
}

GameObject* BuildWeapon(Scene& scene, Transform* parent, const WeaponDataConfig& c, const WeaponClassInfo& info) {
  GameObject* root = scene.CreateObject(WeaponTemplateKey(c), parent);
  Weapon* weapon = info.add(*root, c);
  engine::SpriteRenderer* sprite = AddSprite(scene, root->transform(), "icon", c.sprite);
  // The pivot at the left edge, half way up, makes the sprite extend along x from the root, in
  // line with the blade box, tip and muzzle.
  sprite->SetPivot({0.0f, 0.5f});  // the grip
  weapon->icon = sprite;
  weapon->attackSfx = WeaponClipAt(c.attackSfx);
  weapon->weaponRange = scene.CreateObject("range", &root->transform())->AddComponent<WeaponRange>();
  // A class derived from neither base gets the icon and range probe only.
  if (auto* melee = dynamic_cast<MeleWeapon*>(weapon))
    BuildBlade(scene, *root, *melee, c);
  else if (auto* ranged = dynamic_cast<RangeWeapon*>(weapon))
    BuildMuzzle(scene, *root, *ranged, c);
  return root;
}

GameObject* BuildBullet(Scene& scene, Transform* parent, const std::string& key, const std::string& user,
                        const WeaponBulletDef& b, const BulletClassInfo& info) {
  GameObject* root = scene.CreateObject(key, parent);
  SetLayer(*root, Constant::LAYER_PlayerBullet);
  // The component comes from the class info, and the row's spin, piercing and effect are written
  // afterwards, so they override what that factory set in those fields.
  WeaponBullet* bullet = info.add(*root, b);
  AddSprite(scene, root->transform(), "icon", b.sprite);
  root->AddComponent<engine::CircleCollider2D>(b.radius, engine::Vec2{}, true);
  bullet->rotate = b.rotate;
  bullet->rotateSpeed = b.rotateSpeed;
  bullet->piercingAll = b.piercingAll;
  bullet->visualFx = PrefabRegistry::CopyFor(b.visualFx, user);
  return root;
}

}  // namespace

std::string WeaponTemplateKey(const WeaponDataConfig& config) { return "Weapon/" + config.ID; }
std::string WeaponBulletKey(const WeaponDataConfig& config) { return "Weapon/" + config.ID + "/bullet"; }

engine::Prefab WeaponTemplate(const WeaponDataConfig& config) {
  const WeaponClassInfo* info = FindWeaponClass(config.weaponClass);
  if (!info) return {};
  // The row is captured by value, so the prefab still works after the table is gone. The class
  // info is captured as a pointer and must outlive the prefab.
  return {WeaponTemplateKey(config),
          [config, info](Scene& scene, Transform* parent) { return BuildWeapon(scene, parent, config, *info); }};
}

engine::Prefab WeaponBulletTemplate(const WeaponDataConfig& config) {
  if (!config.bullet) return {};
  const BulletClassInfo* info = FindBulletClass(config.bullet->bulletClass);
  if (!info) return {};
  const std::string key = WeaponBulletKey(config);
  // Only the ID and the projectile definition are copied, not the whole row; the key is captured
  // as well because it also names the built object.
  return {key, [key, user = config.ID, def = *config.bullet, info](Scene& scene, Transform* parent) {
            return BuildBullet(scene, parent, key, user, def, *info);
          }};
}

void RegisterWeaponTemplates(const DataWeapon& table) {
  for (const auto& [rank, config] : table.dicWeapon) {
    engine::Prefab weapon = WeaponTemplate(config);
    // The row is skipped with its projectile, and the loop goes on so that one bad class does not
    // stop the others.
    if (!weapon) {
      engine::Log::Error("weapon rank {}: no weapon class '{}'; not registered", rank, config.weaponClass);
      continue;
    }
    PrefabRegistry::Register(std::move(weapon));
    PrefabRegistry::Register(WeaponBulletTemplate(config));
  }
}

const engine::AudioClip* WeaponClipAt(const std::string& name) {
  return name.empty() ? nullptr : engine::AudioClips().Find(name);
}

}  // namespace gorvo
