/*
 * Turns the entries of a checked template table into prefab builders. LoadPickupTemplates loads
 * the table, RegisterPickupTemplates wraps each entry through BuilderOf, and the registry keeps
 * the result; no scene object exists until a builder is run. BuilderOf chooses the Build function
 * by the type of the entry's values, and the entry's kind then picks between two component classes
 * where a Build function serves both. The Build functions create the root, add its component and
 * children, and store the children's renderers in that component's fields.
 */
#include "pickups/PickupTemplates.h"

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/common/PrefabRegistry.h"
#include "engine/base/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "pickups/BossChestDirection.h"
#include "pickups/ChestInGame.h"
#include "pickups/LightningTrail.h"
#include "pickups/PhotonTrail.h"
#include "pickups/TextDamage.h"
#include "presentation/EmitterSettings.h"

namespace gorvo {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

// The name is resolved in the physics world of the object's own scene. A negative index means an
// unknown name, which costs a warning but not the template.
void SetPhysicsLayer(GameObject& o, const std::string& layer) {
  const int index = o.scene().physics().layers().NameToLayer(layer);
  if (index >= 0)
    o.SetLayer(index);
  else
    engine::Log::Warning("template '{}': no physics layer '{}'; it stays on layer 0", o.name(), layer);
}

// The component and collider sit on the root, while shadow and icon are children with offsets of
// their own. ChestInGame is handled through its IngameObject base, so both kinds share the field
// setup.
GameObject* BuildPickup(Scene& scene, Transform* parent, const std::string& key, const PickupDef& def, bool chest) {
  GameObject* root = scene.CreateObject(key, parent);
  SetPhysicsLayer(*root, def.layer);
  IngameObject* item = chest ? root->AddComponent<ChestInGame>() : root->AddComponent<IngameObject>();
  if (def.shadow) AddSprite(scene, root->transform(), "shadow", *def.shadow);
  item->icon = AddSprite(scene, root->transform(), "icon", def.icon);
  item->_collider = root->AddComponent<engine::CircleCollider2D>(def.radius, engine::Vec2{}, true);
  item->runAnim = !def.spriteSet.empty();
  item->spriteSet = def.spriteSet;
  item->animPlayTime = def.animPlayTime;
  // The effect is looked up when the chest is built, not when it is registered, so the order of
  // the two entries in the table does not matter. If the key is not found, fxChestExplose keeps
  // its initial value. The cast holds because the same flag chose the component class above.
  if (chest)
    if (const engine::Prefab* fx = PrefabRegistry::Find(def.fxChestExplose))
      static_cast<ChestInGame*>(item)->fxChestExplose = *fx;
  return root;
}

// The tree is root, then icon, then badge, picture and direction, with the arrow under direction.
// Turning direction therefore moves the arrow alone, while moving icon carries all of them.
GameObject* BuildPointer(Scene& scene, Transform* parent, const std::string& key, const PointerDef& def) {
  GameObject* root = scene.CreateObject(key, parent);
  auto* pointer = root->AddComponent<BossChestDirection>();
  pointer->offsetPlayer = def.offsetPlayer;
  GameObject* shown = scene.CreateObject("icon", &root->transform());
  pointer->icon = shown;
  AddSprite(scene, shown->transform(), "badge", def.badge);
  pointer->picture = AddSprite(scene, shown->transform(), "picture", def.picture);
  GameObject* direction = scene.CreateObject("direction", &shown->transform());
  pointer->direction = direction;
  AddSprite(scene, direction->transform(), "arrow", def.arrow);
  return root;
}

GameObject* BuildText(Scene& scene, Transform* parent, const std::string& key, const TextDef& def) {
  GameObject* root = scene.CreateObject(key, parent);
  auto* text = root->AddComponent<TextDamage>();
  text->startFontSize = def.startFontSize;
  text->worldUnitsPerFontSize = def.worldUnitsPerFontSize;
  // The same product from which TextDamage::Show starts its size tween, so the label is built at
  // the size it pops from. A font size of 10 at 0.03 units gives 0.3.
  auto* label = root->AddComponent<engine::WorldText>("", def.startFontSize * def.worldUnitsPerFontSize);
  label->SetOutline(def.outline);
  label->SetSortingLayer(def.sortingLayer);
  label->SetSortingOrder(def.sortingOrder);
  text->textDamage = label;
  return root;
}

// Needs fx.loopAnim filled in beforehand, because the emitter's loop is copied from it. That copy
// comes after ApplyEmitterSettings, so the effect's flag has the last word. A burst count of zero
// or less leaves the emitter's burst list as constructed.
void AddParticles(GameObject& root, const ParticleDef& def, AnimationEffect& fx) {
  auto* emitter = root.AddComponent<engine::ParticleEmitter>(def.capacity);
  emitter->duration = def.duration;
  emitter->rate = def.rate;
  if (def.burst > 0) emitter->bursts = {{0.0f, def.burst}};
  ApplyEmitterSettings(def, *emitter);
  emitter->loop = fx.loopAnim;
  fx.particles = emitter;
}

GameObject* BuildEffect(Scene& scene, Transform* parent, const std::string& key, const EffectDef& def, bool lightning) {
  GameObject* root = scene.CreateObject(key, parent);
  AnimationEffect* fx = lightning ? root->AddComponent<LightningTrail>() : root->AddComponent<AnimationEffect>();
  fx->useAnimator = !def.spriteSet.empty();
  fx->spriteSet = def.spriteSet;
  fx->loopAnim = def.loopAnim;
  fx->autoDespawn = def.autoDespawn;
  fx->timeDespawn = def.timeDespawn;
  fx->fadeDie = def.fadeDie;
  fx->timeStay = def.timeStay;
  fx->timefade = def.timefade;
  if (def.sprite) {
    // A copy, since the definition is const and serves every later build. With no sprite named,
    // the first animation frame stands in: a spriteSet of a_0, a_1 gives a_0. A sprite named in
    // the entry wins over the set.
    SpriteDef look = *def.sprite;
    if (look.sprite.empty() && !def.spriteSet.empty()) look.sprite = def.spriteSet.front();
    fx->spr = AddSprite(scene, root->transform(), "sprite", look);
  }
  if (def.particles) AddParticles(*root, *def.particles, *fx);
  fx->playTime = def.playTime;  // not SetPlayTime: playing starts at the first spawn
  return root;
}

// The trail renderer shares the root with PhotonTrail, so it follows the flight directly. Two
// times are set: trailTime is the wait before despawning, time belongs to the trail renderer.
// Without a head entry the head reference stays unset.
GameObject* BuildPhoton(Scene& scene, Transform* parent, const std::string& key, const TrailDef& def) {
  GameObject* root = scene.CreateObject(key, parent);
  auto* photon = root->AddComponent<PhotonTrail>();
  photon->trailTime = def.trailTime;
  auto* trail = root->AddComponent<engine::TrailRenderer>(def.capacity);
  trail->time = def.time;
  trail->width = def.width;
  trail->endWidth = def.endWidth;
  trail->startColor = def.startColor;
  trail->endColor = def.endColor;
  trail->SetSortingLayer(def.sortingLayer);
  photon->trail = trail;
  if (def.head) photon->head = AddSprite(scene, root->transform(), "head", *def.head);
  return root;
}

using Builder = decltype(engine::Prefab::build);

// The visit happens once, at registration; the branch on T is settled at compile time inside the
// returned function. The last branch takes whatever the four tests above it do not name, so a new
// value type needs its own branch before it.
Builder BuilderOf(const std::string& key, const TemplateDef& def) {
  using C = ETemplateClass;
  const C kind = def.kind;
  return std::visit(
      [&key, kind](const auto& values) -> Builder {
        using T = std::decay_t<decltype(values)>;
        // Key, kind and values are captured by copy, so the builder can run after the table is
        // gone.
        return [key, kind, values](Scene& scene, Transform* parent) -> GameObject* {
          if constexpr (std::is_same_v<T, PickupDef>)
            return BuildPickup(scene, parent, key, values, kind == C::ChestInGame);
          else if constexpr (std::is_same_v<T, PointerDef>)
            return BuildPointer(scene, parent, key, values);
          else if constexpr (std::is_same_v<T, TextDef>)
            return BuildText(scene, parent, key, values);
          else if constexpr (std::is_same_v<T, EffectDef>)
            return BuildEffect(scene, parent, key, values, kind == C::LightningTrail);
          else
            return BuildPhoton(scene, parent, key, values);
        };
      },
      def.values);
}

}  // namespace

// The offset is local to the parent, so the sprite moves with it. The returned renderer belongs to
// the new child object, not to the caller.
engine::SpriteRenderer* AddSprite(Scene& scene, Transform& parent, const char* name, const SpriteDef& def) {
  GameObject* o = scene.CreateObject(name, &parent);
  o->transform().SetLocalPosition(def.offset);
  auto* sprite = o->AddComponent<engine::SpriteRenderer>(def.sprite, def.size);
  sprite->SetColor(def.color);
  sprite->SetSortingLayer(def.sortingLayer);
  sprite->SetSortingOrder(def.sortingOrder);
  return sprite;
}

void RegisterPickupTemplates(const PickupTemplateTable& table) {
  // The key serves twice, as the registry's key and as the prefab's own; the builder also names
  // the root object with it.
  for (const auto& [key, def] : table.templates) PrefabRegistry::Register(key, {key, BuilderOf(key, def)});
}

engine::Result<void> LoadPickupTemplates(const std::filesystem::path& assetsDir, const DataSprite& catalogue) {
  engine::Result<PickupTemplateTable> table = LoadCheckedPickupTemplateTable(assetsDir, catalogue);
  // Leaving here, with the loader's error passed on, keeps earlier registrations as they were.
  if (!table) return engine::Failure{table.error()};
  RegisterPickupTemplates(table.value());
  return {};
}

}  // namespace gorvo
