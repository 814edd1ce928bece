/*
 * Turns class names from the tower data into components. Each factory adds one component to a
 * template's root and copies the kind's optional values onto it. The two tables pair a name with
 * its factory and with the rules for bullets, own values and effectHit that the table check holds
 * the data against, so a factory and its table line have to change together.
 */
#include "defences/TowerClasses.h"

#include <array>
#include <string>

#include "core/common/Constant.h"
#include "core/common/PrefabRegistry.h"
#include "defences/BombTower.h"
#include "defences/BombTowerBullet.h"
#include "defences/FlameTower.h"
#include "defences/FlameTowerBullet.h"
#include "defences/GunTower.h"
#include "defences/IceTower.h"
#include "defences/LazerArm.h"
#include "defences/LazerTower.h"
#include "defences/LightningTower.h"
#include "defences/RocketTower.h"
#include "defences/RocketTowerBullet.h"
#include "defences/TowerBullet.h"
#include "engine/scene/GameObject.h"
#include "util/FindByName.h"

namespace gorvo {
namespace {

using E = ETowerEffect;

// The kind goes unused here, but the parameter keeps the signature that TowerClassInfo::add
// expects, so classes without values of their own share this template.
template <typename T>
Tower* AddTower(engine::GameObject& root, const TowerKindDef& /*kind*/) {
  return root.AddComponent<T>();
}

Tower* AddRocketTower(engine::GameObject& root, const TowerKindDef& kind) {
  auto* tower = root.AddComponent<RocketTower>();
  // Both values are optional for this class: without them the launch has no delay and the rockets
  // do not scatter.
  tower->animDelay = kind.animDelay.value_or(0.0f);
  tower->randomRadius = kind.randomRadius.value_or(0.0f);
  return tower;
}

Tower* AddLightningTower(engine::GameObject& root, const TowerKindDef& kind) {
  auto* tower = root.AddComponent<LightningTower>();
  tower->lightningPrf = PrefabRegistry::CopyFor(kind.lightning, root.name());
  return tower;
}

SpriteDef BeamLook(const std::string& sprite, engine::Vec2 size) {
  SpriteDef look;
  look.sprite = sprite;
  look.size = size;
  look.sortingLayer = std::string(Constant::SORTING_LAYER_Fx);
  return look;
}

Tower* AddLazerTower(engine::GameObject& root, const TowerKindDef& kind) {
  auto* tower = root.AddComponent<LazerTower>();
  tower->rotateSpeed = kind.rotateSpeed.value_or(0.0f);
  // Without a beam the tower is still returned, only with lazerPrefabs left unset; kLazer is a
  // required value in the table, so the check reports such a kind.
  if (!kind.lazer) return tower;
  const TowerLazerDef& beam = *kind.lazer;
  std::optional<SpriteDef> glow;
  // The glow is square, hitSize on both sides, and stays empty when no hitSprite is named.
  if (!beam.hitSprite.empty()) glow = BeamLook(beam.hitSprite, {beam.hitSize, beam.hitSize});
  // The lambda holds its own copies of both looks, because beam refers into the kind and the
  // prefab may be built after that reference has ended.
  tower->lazerPrefabs = {root.name() + "/lazer", [look = BeamLook(beam.sprite, {0.0f, beam.width}), glow](
                                                     engine::Scene& scene, engine::Transform* parent) {
                           return LazerArm::Create(scene, parent, look, glow)->gameObject();
                         }};
  return tower;
}

template <typename T>
TowerBullet* AddBullet(engine::GameObject& root, const TowerBulletDef& /*def*/) {
  return root.AddComponent<T>();
}

template <typename T>
TowerBullet* AddGrowingBullet(engine::GameObject& root, const TowerBulletDef& def) {
  auto* bullet = root.AddComponent<T>();
  // An absent value falls back to what the component already holds, so the class's own defaults
  // stand.
  bullet->startScale = def.startScale.value_or(bullet->startScale);
  bullet->endScale = def.endScale.value_or(bullet->endScale);
  bullet->scaleCurve = def.scaleCurve.value_or(bullet->scaleCurve);
  return bullet;
}

// TowerClassInfo keeps only a span over these names, so the arrays need static storage; a
// temporary list would leave the span dangling.
constexpr std::array<std::string_view, 3> kStraight{"TowerBullet", "FlameTowerBullet", "IceTowerBullet"};
constexpr std::array<std::string_view, 1> kBomb{"BombTowerBullet"};
constexpr std::array<std::string_view, 1> kRocket{"RocketTowerBullet"};

// The gun family's heads are drawn facing +x and rest turned up the field; the rocket pod faces
// -y (RocketTower::kPodFacing); the mortar, the coil and the laser's hub are drawn as they stand.
constexpr float kLookUp = 90.0f;

// After the bullets come the values read, the values required, the meaning of effectHit and the
// rest angle. The rocket line reads 1 | 2 = 3 and requires 0, so both of its values may be left
// out. Its rest angle is 90 - (-90) = 180: half a turn brings art facing -y round to +y.
const std::array kTowerClasses{
    TowerClassInfo{"GunTower", &AddTower<GunTower>, kStraight, 0, 0, E::None, kLookUp},
    TowerClassInfo{"FlameTower", &AddTower<FlameTower>, kStraight, 0, 0, E::None, kLookUp},
    TowerClassInfo{"IceTower", &AddTower<IceTower>, kStraight, 0, 0, E::Slow, kLookUp},
    TowerClassInfo{"BombTower", &AddTower<BombTower>, kBomb, 0, 0, E::Blast, 0.0f},
    TowerClassInfo{"RocketTower", &AddRocketTower, kRocket, kAnimDelay | kRandomRadius, 0, E::Blast,
                   kLookUp - RocketTower::kPodFacing},
    TowerClassInfo{"LightningTower", &AddLightningTower, {}, kLightning, kLightning, E::None, 0.0f},
    TowerClassInfo{"LazerTower", &AddLazerTower, {}, kRotateSpeed | kLazer, kRotateSpeed | kLazer, E::None, 0.0f},
};

// The first flag says whether the bullet hits what it meets and so reads radius, the second
// whether it reads the three growth values.
const std::array kBulletClasses{
    TowerBulletClassInfo{"TowerBullet", &AddBullet<TowerBullet>, true, false},
    TowerBulletClassInfo{"FlameTowerBullet", &AddGrowingBullet<FlameTowerBullet>, true, true},
    TowerBulletClassInfo{"IceTowerBullet", &AddGrowingBullet<IceTowerBullet>, true, true},
    // They fly over the crowd to the point chosen at the launch and burst there.
    TowerBulletClassInfo{"BombTowerBullet", &AddBullet<BombTowerBullet>, false, false},
    TowerBulletClassInfo{"RocketTowerBullet", &AddBullet<RocketTowerBullet>, false, false},
};

}  // namespace

std::span<const TowerClassInfo> TowerClasses() { return kTowerClasses; }
std::span<const TowerBulletClassInfo> TowerBulletClasses() { return kBulletClasses; }
const TowerClassInfo* FindTowerClass(std::string_view name) { return FindByName(kTowerClasses, name); }
// The pointer leads into a static table: it stays valid for the whole run and is not the caller's
// to free.
const TowerBulletClassInfo* FindTowerBulletClass(std::string_view name) { return FindByName(kBulletClasses, name); }

}  // namespace gorvo
