/*
 * Turns the enemy, bullet and zone definitions into registered templates, each a key with a
 * function that builds the object tree on demand. RegisterEnemyTemplates wraps each definition in
 * such a function; when one runs, BuildEnemy, BuildBullet or BuildZone creates the root, adds its
 * components and copies the authored values in. References to other templates go by key through
 * TemplateAt. An enemy's parts find each other through pointers on Enemy, so BuildEnemy sets these
 * in an order where each part has what it needs. Values that belong to a single shot, such as
 * damage and speed, are left to InitBullet.
 */
#include "enemies/EnemyTemplates.h"

#include <string_view>

#include "core/common/Constant.h"
#include "core/common/PrefabRegistry.h"
#include "enemies/Boss.h"
#include "enemies/BossHpBar.h"
#include "enemies/CurveThrowBullet.h"
#include "enemies/EnemyAttackers.h"
#include "enemies/EnemyBehavior.h"
#include "enemies/EnemyExploseBullet.h"
#include "enemies/EnemyZoneDamage.h"
#include "enemies/GorvoEnemyMover.h"
#include "enemies/GorvoEnemySpriteController.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "pickups/PickupTemplates.h"

namespace gorvo {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

// The template under `key` (an effect of data/pickups.json, a bullet), or none for an empty key.
engine::Prefab TemplateAt(const std::string& key, std::string_view user) { return PrefabRegistry::CopyFor(key, user); }

// An empty name means no sound and gives null, which EnemyBullet::PlayFx checks for.
const engine::AudioClip* ClipAt(const std::string& name) {
  return name.empty() ? nullptr : engine::AudioClips().Find(name);
}

void SetLayer(GameObject& o, std::string_view layer) { o.SetLayer(o.scene().physics().layers().NameToLayer(layer)); }

// A sprite of `def` drawn `size` large from its left end (a bar part).
engine::SpriteRenderer* AddBarPart(Scene& scene, Transform& parent, const char* name, const SpriteDef& def,
                                   float width) {
  // Works on a copy: the height stays as authored, the width comes from the enemy and the offset
  // is cleared. With the pivot in the middle of the left edge, a change of width leaves that edge
  // in place.
  SpriteDef look = def;
  look.size = {width, def.size.y};
  look.offset = {};
  engine::SpriteRenderer* sprite = AddSprite(scene, parent, name, look);
  sprite->SetPivot({0.0f, 0.5f});
  return sprite;
}

// The bar hangs under the enemy's transform and so moves with it. All three sprites get the same
// width, so a full fill covers the trail and the back from end to end.
BossHpBar* AddHpBar(Scene& scene, Enemy& e, const EnemyDef& def, const HpBarDef& look) {
  GameObject* o = scene.CreateObject("hpBar", &e.transform());
  o->transform().SetLocalPosition(def.hpBarOffset);
  auto* bar = e.AddPart<BossHpBar>();
  bar->root = o;
  AddBarPart(scene, o->transform(), "back", look.back, def.hpBarWidth);
  bar->whiteFlash = AddBarPart(scene, o->transform(), "trail", look.trail, def.hpBarWidth);
  bar->bar = AddBarPart(scene, o->transform(), "fill", look.fill, def.hpBarWidth);
  return bar;
}

// AddSpriteController makes the same test on def.hop, so an enemy gets both hopping parts or
// neither; change the two together.
EnemyMover* AddMover(Enemy& e, const EnemyDef& def, GameObject& icon) {
  if (!def.hop) return e.AddPart<EnemyMover>();
  auto* mover = e.AddPart<GorvoEnemyMover>();
  mover->hop = *def.hop;
  mover->icon = &icon;
  return mover;
}

EnemySpriteController* AddSpriteController(Enemy& e, const EnemyDef& def, const EnemyLook& look,
                                           engine::SpriteRenderer& body) {
  EnemySpriteController* c = def.hop ? e.AddPart<GorvoEnemySpriteController>() : e.AddPart<EnemySpriteController>();
  c->spr = &body;
  // The sprite's own object is what a TopDown enemy turns, so the root, with its collider and
  // health bar, keeps its rotation.
  c->iconTransform = body.gameObject();
  c->animType = def.animType;
  // The lists are copied into the controller, whose ShowFrame keeps pointers into these copies.
  c->run = def.sprites.run;
  c->attack = def.sprites.attack;
  c->runAnimPlayTime = def.runAnimPlayTime;
  c->attackAnimTime = def.attackAnimTime;
  c->attackPerformTime = def.attackPerformTime;
  c->flashSprite = def.sprites.flash;
  c->flashTime = look.flashTime;
  c->burnTint = look.burnTint;
  c->coolTint = look.coolTint;
  return c;
}

// Adds the attacker part for def.kind and fills the fields that its class uses; `kind` is the
// enemy's own key, passed along with the template lookups. The sprite controller must already
// exist, because a ranged attacker gives it the gun to turn. A value outside the enum returns
// null.
EnemyAttacker* AddAttacker(Scene& scene, Enemy& e, const std::string& kind, const AttackerDef& def,
                           EnemySpriteController& sprite) {
  using A = EEnemyAttacker;
  switch (def.kind) {
    case A::MeleAttacker: {
      auto* a = e.AddPart<MeleAttacker>();
      a->fxHit = TemplateAt(def.fxHit, kind);
      a->sfxHit = ClipAt(def.sfxHit);
      return a;
    }
    case A::RangeAttacker: {
      auto* a = e.AddPart<RangeAttacker>();
      a->bulletPrefabs = TemplateAt(def.bulletPrefabs, kind);
      a->fxShot = TemplateAt(def.fxShot, kind);
      GameObject* aim = scene.CreateObject("aim", &e.transform());
      // TurnGun rotates this object, and the fire points below it swing along: after a quarter
      // turn counterclockwise a point at (1, 0) lies at (0, 1) from the enemy. The points' own
      // angles add to that turn.
      sprite.gunTransform = aim;
      for (size_t i = 0; i < def.firePos.size(); ++i) {
        GameObject* point = scene.CreateObject("fire_" + std::to_string(i), &aim->transform());
        point->transform().SetLocalPosition(def.firePos[i].offset);
        point->transform().SetLocalRotationZ(def.firePos[i].angle);
        a->firePos.emplace_back(point);
      }
      return a;
    }
    case A::ExploseAttacker: {
      auto* a = e.AddPart<ExploseAttacker>();
      a->fxExplose = TemplateAt(def.fxExplose, kind);
      a->fxScale = def.fxScale;
      return a;
    }
    case A::DeadExploseAttacker:
    case A::EnemyDeadExplose: {
      // Both kinds share the base class's fxDie and fxScale, set once below; the wide one first
      // gets its additional effect and range.
      DeadExploseAttacker* a = nullptr;
      if (def.kind == A::EnemyDeadExplose) {
        auto* wide = e.AddPart<EnemyDeadExplose>();
        wide->exploseFx = TemplateAt(def.exploseFx, kind);
        wide->exploseRange = def.exploseRange;
        a = wide;
      } else {
        a = e.AddPart<DeadExploseAttacker>();
      }
      a->fxDie = TemplateAt(def.fxDie, kind);
      a->fxScale = def.fxScale;
      return a;
    }
  }
  return nullptr;
}

GameObject* BuildEnemy(Scene& scene, Transform* parent, const std::string& kind, const EnemyDef& def,
                       const EnemyLook& look) {
  GameObject* root = scene.CreateObject(kind, parent);
  // Flyers too: every search for enemies looks at this layer, and ground damage skips flyers by
  // their flag.
  SetLayer(*root, Constant::LAYER_ENEMY);
  // Boss is handled as an Enemy from here on, so both take the same stats, flags and parts.
  Enemy* e = def.boss ? root->AddComponent<Boss>() : root->AddComponent<Enemy>();
  e->enemyStats = def.enemyStats;
  e->bodySizeMin = def.bodySizeMin;
  e->bodySizeMax = def.bodySizeMax;
  e->ignoreFlashHit = def.ignoreFlashHit;
  e->ignorePushBack = def.ignorePushBack;
  e->flyingEnemy = def.flyingEnemy;
  e->fxDie = TemplateAt(def.fxDie, kind);
  e->fxSpawn = TemplateAt(def.fxSpawn, kind);
  root->AddComponent<engine::CircleCollider2D>(def.radius, def.colliderOffset, false);

  if (def.shadow) AddSprite(scene, root->transform(), "shadow", *def.shadow);
  // The picture sits on a child, apart from the root and the shadow, so turning it leaves them
  // alone.
  GameObject* icon = scene.CreateObject("icon", &root->transform());
  // front() needs at least one normal front run frame; the sprite controller's Init relies on the
  // same list.
  auto* body = icon->AddComponent<engine::SpriteRenderer>(def.sprites.run.front.normal.front(), def.sprites.size);
  body->SetPivot(def.sprites.pivot);
  body->SetSortingLayer(std::string(def.flyingEnemy ? Constant::SORTING_LAYER_Flying : Constant::SORTING_LAYER_Object));

  // The order matters: the mover and the sprite controller may need the icon or body made above,
  // and the attacker takes the sprite controller by reference. All the pointers must be set before
  // the behaviour's Init, which uses the sprite controller at once.
  e->enemyBehavior = e->AddPart<EnemyBehavior>();
  e->mover = AddMover(*e, def, *icon);
  e->enemySpriteController = AddSpriteController(*e, def, look, *body);
  e->attacker = AddAttacker(scene, *e, kind, def.attacker, *e->enemySpriteController);
  e->hpBar = AddHpBar(scene, *e, def, look.hpBar);
  return root;
}

// Returns the bullet as its base class so that BuildBullet can fill the common fields in one
// place. A new bullet class needs a case here, because BuildBullet uses the result without a null
// check.
EnemyBullet* AddBullet(GameObject& root, const EnemyBulletDef& def) {
  using C = EEnemyBulletClass;
  switch (def.kind) {
    case C::EnemyBullet:
      return root.AddComponent<EnemyBullet>();
    case C::CurveThrowBullet: {
      auto* lob = root.AddComponent<CurveThrowBullet>();
      lob->exploseRadius = def.exploseRadius;
      lob->highToss = def.highToss;
      lob->scaleCurve = def.scaleCurve;
      return lob;
    }
    case C::EnemyExploseBullet: {
      auto* burst = root.AddComponent<EnemyExploseBullet>();
      burst->exploseRadius = def.exploseRadius;
      return burst;
    }
  }
  return nullptr;
}

GameObject* BuildBullet(Scene& scene, Transform* parent, const std::string& key, const EnemyBulletDef& def) {
  GameObject* root = scene.CreateObject(key, parent);
  SetLayer(*root, Constant::LAYER_EnemyBullet);
  EnemyBullet* b = AddBullet(*root, def);
  b->hitFx = TemplateAt(def.hitFx, key);
  b->hitSfx = ClipAt(def.hitSfx);
  b->fxScale = def.fxScale;
  b->piecring = def.piecring;
  b->isRotate = def.isRotate;
  b->stay = def.stay;
  b->rotateSpeed = def.rotateSpeed;
  root->AddComponent<engine::CircleCollider2D>(def.radius, engine::Vec2{}, true);
  if (def.shadow) {
    engine::SpriteRenderer* shadow = AddSprite(scene, root->transform(), "shadow", *def.shadow);
    // The cast gives null for the other bullet classes, whose shadow and icon simply stay children
    // of the root. Without a shadow in the definition this field keeps its default.
    if (auto* lob = dynamic_cast<CurveThrowBullet*>(b)) lob->shadow = shadow->gameObject();
  }
  engine::SpriteRenderer* icon = AddSprite(scene, root->transform(), "icon", def.icon);
  if (auto* lob = dynamic_cast<CurveThrowBullet*>(b)) lob->icon = icon->gameObject();
  return root;
}

GameObject* BuildZone(Scene& scene, Transform* parent, const std::string& key, const EnemyZoneDef& def) {
  GameObject* root = scene.CreateObject(key, parent);
  auto* zone = root->AddComponent<EnemyZoneDamage>();
  zone->circleRadius = def.circleRadius;
  zone->boxSize = def.boxSize;
  zone->fx = TemplateAt(def.fx, key);
  zone->fxScale = def.fxScale;
  // The sprites take the shape's size: the ring marks where the strike lands, the fill grows in it.
  const engine::Vec2 drawn = def.circleRadius > 0.0f ? engine::Vec2{2.0f, 2.0f} * def.circleRadius : def.boxSize;
  // A radius of 1.5 draws 3 by 3, the circle's diameter, while a radius of 0 uses boxSize. Size
  // and offset are replaced on copies, so both sprites centre on the root and the shared
  // definition stays as authored.
  SpriteDef ring = def.ring, fill = def.fill;
  ring.size = fill.size = drawn;
  ring.offset = fill.offset = {};
  AddSprite(scene, root->transform(), "ring", ring);
  // The zone gets a handle to the fill alone; the ring keeps its full size as the mark.
  zone->childIcon = AddSprite(scene, root->transform(), "fill", fill)->gameObject();
  return root;
}

}  // namespace

// The values go in by position and must follow EnemyLook's field order; the two tints have the
// same type, so swapping them would still compile.
EnemyLook LookOf(const DataEnemyParts& parts) { return {parts.hpBar, parts.burnTint, parts.coolTint, parts.flashTime}; }

// The function captures kind, def and look by value, so it can still build enemies after the
// roster and parts it was made from are gone.
engine::Prefab EnemyTemplate(const std::string& kind, const EnemyDef& def, const EnemyLook& look) {
  return {kind,
          [kind, def, look](Scene& scene, Transform* parent) { return BuildEnemy(scene, parent, kind, def, look); }};
}

engine::Prefab EnemyBulletTemplate(const std::string& key, const EnemyBulletDef& def) {
  return {key, [key, def](Scene& scene, Transform* parent) { return BuildBullet(scene, parent, key, def); }};
}

engine::Prefab EnemyZoneTemplate(const std::string& key, const EnemyZoneDef& def) {
  return {key, [key, def](Scene& scene, Transform* parent) { return BuildZone(scene, parent, key, def); }};
}

void RegisterEnemyTemplates(const DataEnemy& roster, const DataEnemyParts& parts) {
  // Bullets and zones go in ahead of the enemies. BuildEnemy looks its bullet up by key when it
  // runs, not at registration, so the entry is there by then.
  for (const auto& [key, def] : parts.bullets) PrefabRegistry::Register(key, EnemyBulletTemplate(key, def));
  for (const auto& [key, def] : parts.zones) PrefabRegistry::Register(key, EnemyZoneTemplate(key, def));
  // Made once from the shared parts and copied into each enemy's template, so all kinds have the
  // same tints, flash time and bar sprites.
  const EnemyLook look = LookOf(parts);
  for (const auto& [kind, def] : roster.dicEnemy) PrefabRegistry::Register(kind, EnemyTemplate(kind, def, look));
}

}  // namespace gorvo
