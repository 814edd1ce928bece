/*
 * Compares each tower kind in the data with the rules its class declares in TowerClasses, and
 * collects what does not fit in the caller's TableErrors instead of stopping. CheckKind finds the
 * class, then a KindCheck goes through the bullet, the kind's own values and the levels'
 * effectHit. Both directions are covered: a needed value that is missing, and a given value that
 * the class does not read.
 */
#include "defences/TowerTableCheck.h"

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>

#include "defences/TowerClasses.h"
#include "engine/base/Enum.h"

namespace gorvo {
namespace {

// The separator is added only once out holds something, so two names give "a, b" and an empty list
// gives an empty string.
std::string Names(std::span<const std::string_view> names) {
  std::string out;
  for (std::string_view name : names) out += (out.empty() ? "" : ", ") + std::string(name);
  return out;
}

std::string ClassNames() {
  std::string out;
  for (const TowerClassInfo& info : TowerClasses()) out += (out.empty() ? "" : ", ") + std::string(info.name);
  return out;
}

// Checks one kind against one class. It keeps references to the class line and the error list, so
// it must not outlive them; at_ is the kind's JSON pointer, the prefix of each path it reports.
class KindCheck {
 public:
  KindCheck(std::string at, const TowerClassInfo& info, TableErrors& errors)
      : at_(std::move(at)), info_(info), errors_(errors) {}

  // With at_ "/dicTower/K" and the path bullet, class, the error points at
  // "/dicTower/K/bullet/class".
  void Refuse(std::initializer_list<std::string_view> path, std::string_view what) {
    errors_.Expected(DataTower::kFile, JsonPointer(at_, path), what);
  }
  void NotRead(std::initializer_list<std::string_view> path, std::string_view reader) {
    Refuse(path, fmt::format("nothing here: {} does not read it", reader));
  }

  // Each early return ends the bullet's check, because the later tests need a bullet of a known,
  // fitting class.
  void Bullet(const std::optional<TowerBulletDef>& bullet) {
    if (info_.bulletClasses.empty()) {
      if (bullet) NotRead({"bullet"}, fmt::format("{}, which fires no bullet,", info_.name));
      return;
    }
    if (!bullet) {
      Refuse({"bullet"}, fmt::format("the bullet {} fires (missing)", info_.name));
      return;
    }
    const TowerBulletClassInfo* shot = FindTowerBulletClass(bullet->bulletClass);
    bool fits = false;
    for (std::string_view name : info_.bulletClasses) fits = fits || name == bullet->bulletClass;
    // Both tests matter: BombTowerBullet exists but does not fit GunTower, and a name listed for
    // the tower but absent from the bullet table would leave shot null for the lines below.
    if (!shot || !fits) {
      Refuse({"bullet", "class"}, fmt::format("one of the bullets {} fires ({}), not {}", info_.name,
                                              Names(info_.bulletClasses), Quoted(bullet->bulletClass)));
      return;
    }
    if (!shot->trigger && bullet->radius) NotRead({"bullet", "radius"}, shot->name);
    // A growing bullet reads all three values below, so none of them can be out of place.
    if (shot->grows) return;
    if (bullet->startScale) NotRead({"bullet", "startScale"}, shot->name);
    if (bullet->endScale) NotRead({"bullet", "endScale"}, shot->name);
    if (bullet->scaleCurve) NotRead({"bullet", "scaleCurve"}, shot->name);
  }

  // One of the kind's own values, given or not.
  void Value(ETowerValue bit, std::string_view key, bool given) {
    // RocketTower reads bits 1 and 2, so a given rotateSpeed (4) is refused as 3 & 4 is 0. Its
    // required mask is 0, so a missing animDelay passes, while LightningTower without its
    // lightning is reported.
    if (given && !(info_.values & bit)) NotRead({key}, info_.name);
    if (!given && (info_.required & bit)) Refuse({key}, fmt::format("the value {} needs (missing)", info_.name));
  }

  void EffectHit(const std::map<int, TowerDataConfig>& levels) {
    for (const auto& [number, level] : levels) {
      const float e = level.effectHit;
      // The last branch is Slow: 0 is refused and 100 is still accepted. Blast has no upper limit.
      const bool fits = info_.effectHit == ETowerEffect::None    ? e == 0.0f
                        : info_.effectHit == ETowerEffect::Blast ? e > 0.0f
                                                                 : e > 0.0f && e <= 100.0f;
      if (fits) continue;
      const std::string what = info_.effectHit == ETowerEffect::None
                                   ? fmt::format("0 or nothing: {} does not read it", info_.name)
                               : info_.effectHit == ETowerEffect::Blast
                                   ? fmt::format("the blast's diameter in hundredths, > 0 ({})", info_.name)
                                   : fmt::format("the slow in percent, in (0, 100] ({})", info_.name);
      // A level keeps what the one below names: the first that does not fit says it all.
      Refuse({"levels", std::to_string(number), "effectHit"}, what);
      return;
    }
  }

 private:
  std::string at_;
  const TowerClassInfo& info_;
  TableErrors& errors_;
};

void CheckKind(ETowerType type, const TowerKindDef& kind, const NameLookup& isLightning, TableErrors& errors) {
  const std::string at = JsonPointer("/dicTower", {engine::EnumName(type)});
  const TowerClassInfo* info = FindTowerClass(kind.towerClass);
  // Without a class line there are no rules to compare with, so an unknown name is the only error
  // reported for this kind.
  if (!info) {
    errors.Expected(DataTower::kFile, JsonPointer(at, {"class"}),
                    fmt::format("one of the tower classes ({}), not {}", ClassNames(), Quoted(kind.towerClass)));
    return;
  }
  KindCheck check(at, *info, errors);
  check.Bullet(kind.bullet);
  check.Value(kAnimDelay, "animDelay", kind.animDelay.has_value());
  check.Value(kRandomRadius, "randomRadius", kind.randomRadius.has_value());
  check.Value(kRotateSpeed, "rotateSpeed", kind.rotateSpeed.has_value());
  // lightning is a plain string rather than an optional, so an empty one counts as not given.
  check.Value(kLightning, "lightning", !kind.lightning.empty());
  check.Value(kLazer, "lazer", kind.lazer.has_value());
  // The template name is looked up only when there is one and a lookup was supplied; an empty
  // isLightning skips this test alone.
  if (!kind.lightning.empty() && isLightning && !isLightning(kind.lightning))
    check.Refuse({"lightning"},
                 fmt::format("a LightningTrail template of data/pickups.json, not {}", Quoted(kind.lightning)));
  check.EffectHit(kind.levels);
}

}  // namespace

// A faulty kind does not end the loop, so one run reports the errors of the whole table.
void CheckTowerTable(const DataTower& table, const NameLookup& isLightning, TableErrors& errors) {
  for (const auto& [type, kind] : table.dicTower) CheckKind(type, kind, isLightning, errors);
}

}  // namespace gorvo
