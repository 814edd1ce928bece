#pragma once

// The tower classes and bullet classes a kind of data/towers.json may name, by name: each with
// the factory that adds its component and reads its own values, what it fires, which of the
// kind's own values it reads and how it reads effectHit (checked with the assets). A new class
// is a file of its own and one line in the tables of TowerClasses.cpp.

#include <cstdint>
#include <span>
#include <string_view>

#include "data/TowerDataConfig.h"
#include "engine/scene/GameObject.h"

namespace gorvo {

class Tower;
class TowerBullet;

// The kind's own values, as bits of TowerClassInfo::values.
enum ETowerValue : std::uint8_t {
  kAnimDelay = 1,
  kRandomRadius = 2,
  kRotateSpeed = 4,
  kLightning = 8,
  kLazer = 16,
};

// What a level's effectHit means to a class.
enum class ETowerEffect : std::uint8_t {
  None,   // not read: every level leaves it at 0
  Blast,  // the diameter of a burst, in hundredths of a world unit: > 0
  Slow,   // percent of the speed taken: in (0, 100]
};

struct TowerClassInfo {
  std::string_view name;
  // Adds the class's component to the template's root and sets its own values from the kind.
  Tower* (*add)(engine::GameObject& root, const TowerKindDef& kind) = nullptr;
  std::span<const std::string_view> bulletClasses;  // what it may fire; empty: no bullet
  std::uint8_t values = 0;                          // the ETowerValue bits it reads
  std::uint8_t required = 0;                        // of those, the ones it cannot do without
  ETowerEffect effectHit = ETowerEffect::None;
  float restAngle = 0.0f;  // the head's turn on a fresh tower, so that it looks up the field
};

struct TowerBulletClassInfo {
  std::string_view name;
  TowerBullet* (*add)(engine::GameObject& root, const TowerBulletDef& def) = nullptr;
  bool trigger = true;  // hits what it meets on its way (reads radius)
  bool grows = false;   // reads startScale, endScale and scaleCurve
};

std::span<const TowerClassInfo> TowerClasses();
std::span<const TowerBulletClassInfo> TowerBulletClasses();
// Null for a name no table line has.
const TowerClassInfo* FindTowerClass(std::string_view name);
const TowerBulletClassInfo* FindTowerBulletClass(std::string_view name);

}  // namespace gorvo
