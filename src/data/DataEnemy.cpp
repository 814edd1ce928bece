/*
 * Reads the enemy roster from JSON into EnemyDef entries and lists the names those entries refer
 * to. Reading descends from the table through each kind to its stats, attacker, hop and sprites by
 * way of the ReadJson overloads. The EnemyDef reader then applies the rules that join several
 * parts and expands the sprite set into frame names. The functions at the end walk the finished
 * table and pair names with JSON pointers, so the sprite list is complete only after a read has
 * filled in the frames.
 */
#include "data/DataEnemy.h"

#include <fmt/format.h>

#include "data/TableReading.h"
#include "engine/data/JsonReader.h"

namespace gorvo {
namespace {

using engine::JsonReader;
using A = EEnemyAttacker;

constexpr int kMaxFrames = 64;

void ReadEffect(JsonReader& r, std::string_view key, std::string& out) {
  ReadNonEmpty(r, key, out, "an effect template key, not empty");
}

// A new attacker that dies by its own attack has to be added here, or the EnemyDef reader will
// demand attack frames of it.
bool DiesByItsAttack(A kind) {
  return kind == A::ExploseAttacker || kind == A::DeadExploseAttacker || kind == A::EnemyDeadExplose;
}

// "<set>_<cycle>[_back][_<status>]_<i>" for i in [0, count).
std::vector<std::string> Frames(const std::string& set, std::string_view cycle, bool back, std::string_view status,
                                int count) {
  // Set "orc", cycle "walk", back, status "burn" and count 2 give orc_walk_back_burn_0 and
  // orc_walk_back_burn_1. A count of 0 gives an empty list, as for a kind without attack frames.
  std::vector<std::string> frames;
  for (int i = 0; i < count; ++i)
    frames.push_back(
        fmt::format("{}_{}{}{}{}_{}", set, cycle, back ? "_back" : "", status.empty() ? "" : "_", status, i));
  return frames;
}

FrameSets Sets(const EnemySpritesDef& s, std::string_view cycle, bool back, int count) {
  FrameSets sets{Frames(s.set, cycle, back, "", count), {}, {}};
  if (s.statusFrames) {
    sets.burn = Frames(s.set, cycle, back, "burn", count);
    sets.cool = Frames(s.set, cycle, back, "cool", count);
  }
  return sets;
}

// Every frame is filed under the same pointer, because the JSON holds only the set name they are
// built from.
void AddSets(NameUseList& uses, const std::string& at, const FrameSets& sets) {
  for (const auto* list : {&sets.normal, &sets.burn, &sets.cool})
    for (const std::string& frame : *list) uses.Add(at, frame);
}

}  // namespace

const EnemyDef* DataEnemy::Find(std::string_view kind) const {
  // The map compares std::string keys only, so the view has to be copied into one for the lookup.
  const auto it = dicEnemy.find(std::string(kind));
  return it == dicEnemy.end() ? nullptr : &it->second;
}

void ReadJson(JsonReader& r, SkillStats& s) {
  r.Field("skillDamage", s.skillDamage, engine::Between(0, range::kMaxHitPoints));
  r.Field("skillBulletSpeed", s.skillBulletSpeed, range::Speed());
  r.Required("skillRange", s.skillRange, range::Length());
}

void ReadJson(JsonReader& r, EnemyStats& s) {
  r.Required("Hp", s.Hp, range::HitPoints());
  r.Required("MoveSpeed", s.MoveSpeed, range::Speed());
  r.Field("ExpDrop", s.ExpDrop, range::Weight());
  r.Field("CoinDrop", s.CoinDrop, range::Coins());
  r.Required("weight", s.weight, range::Factor());
  r.Required("Skills", s.Skills);
  r.Field("chaseRange", s.chaseRange, range::Distance());
}

void ReadJson(JsonReader& r, HopDef& h) {
  r.Field("timeJumpMove", h.timeJumpMove, range::Seconds());
  r.Field("forceJumpMove", h.forceJumpMove, range::Distance());
  r.Field("timeAttack", h.timeAttack, range::Seconds());
  r.Field("timeReturn", h.timeReturn, range::Seconds());
  r.Field("distanceAttack", h.distanceAttack, range::Distance());
  r.Field("curveMove", h.curveMove);
  r.Field("curveJump", h.curveJump);
  r.Field("curveAttack", h.curveAttack);
  r.Field("scaleCurve", h.scaleCurve);
}

void ReadJson(JsonReader& r, FirePointDef& f) {
  ReadVec2(r, "offset", f.offset, range::Position());
  r.Field("angle", f.angle, range::Angle());
}

void ReadJson(JsonReader& r, AttackerDef& a) {
  // The class comes first because it decides which other keys are asked for; without it nothing
  // more is read. Fields of the other classes keep their defaults.
  if (!r.Required("class", a.kind)) return;
  switch (a.kind) {
    case A::MeleAttacker:
      ReadEffect(r, "fxHit", a.fxHit);
      ReadNonEmpty(r, "sfxHit", a.sfxHit, "a clip name, not empty");
      return;
    case A::RangeAttacker:
      // Emptiness is judged only when the key was read, so a missing key does not also draw the
      // complaint about an empty one.
      if (r.Required("bulletPrefabs", a.bulletPrefabs) && a.bulletPrefabs.empty())
        r.ExpectedAt("bulletPrefabs", "a bullet template key, not empty");
      if (r.Required("firePos", a.firePos) && a.firePos.empty()) r.ExpectedAt("firePos", "at least one fire point");
      ReadEffect(r, "fxShot", a.fxShot);
      return;
    case A::ExploseAttacker:
      ReadEffect(r, "fxExplose", a.fxExplose);
      r.Field("fxScale", a.fxScale, range::Factor());
      return;
    // Reads the keys of the wider blast, then falls into the next case for fxDie and fxScale. The
    // two cases must stay in this order.
    case A::EnemyDeadExplose:
      ReadEffect(r, "exploseFx", a.exploseFx);
      r.Required("exploseRange", a.exploseRange, range::Length());
      [[fallthrough]];
    case A::DeadExploseAttacker:
      ReadEffect(r, "fxDie", a.fxDie);
      r.Field("fxScale", a.fxScale, range::Factor());
      return;
  }
}

void ReadJson(JsonReader& r, EnemySpritesDef& s) {
  if (r.Required("set", s.set) && s.set.empty()) r.ExpectedAt("set", "the art's name prefix, not empty");
  r.Field("runFrames", s.runFrames, engine::Between(1, kMaxFrames));
  // Zero is let through here because whether a kind may lack attack frames depends on its
  // attacker, which this reader cannot see; the EnemyDef reader decides.
  r.Field("attackFrames", s.attackFrames, engine::Between(0, kMaxFrames));
  r.Field("statusFrames", s.statusFrames);
  ReadVec2(r, "size", s.size, range::Length());
  ReadVec2(r, "pivot", s.pivot, engine::Between(0, 1));
}

void ReadJson(JsonReader& r, EnemyDef& e) {
  r.Field("boss", e.boss);
  r.Required("enemyStats", e.enemyStats);
  // Without the key both bounds keep their default of 1, so the size does not vary.
  if (r.Has("bodySize")) ReadRange(r, "bodySize", e.bodySizeMin, e.bodySizeMax, range::Factor());
  r.Field("ignoreFlashHit", e.ignoreFlashHit);
  r.Field("ignorePushBack", e.ignorePushBack);
  r.Field("flyingEnemy", e.flyingEnemy);
  r.Required("animType", e.animType);
  ReadOptional(r, "hop", e.hop);
  const bool attackerRead = r.Required("attacker", e.attacker);
  ReadEffect(r, "fxDie", e.fxDie);
  ReadEffect(r, "fxSpawn", e.fxSpawn);
  const bool spritesRead = r.Required("sprites", e.sprites);
  r.Required("runAnimPlayTime", e.runAnimPlayTime, range::Seconds());
  r.Field("attackAnimTime", e.attackAnimTime, range::Seconds());
  // attackAnimTime must be read before this, since each moment is measured against it. With its
  // default of 0.6 a moment at 0.5 passes and one at 0.7 is refused. The break leaves one message
  // however many moments are late.
  if (r.Field("attackPerformTime", e.attackPerformTime, range::SecondsOrNone()))
    for (float t : e.attackPerformTime)
      if (t > e.attackAnimTime) {
        r.ExpectedAt("attackPerformTime", fmt::format("moments within attackAnimTime ({} s)", e.attackAnimTime));
        break;
      }
  r.Field("radius", e.radius, range::Length());
  ReadVec2(r, "colliderOffset", e.colliderOffset, range::Position());
  ReadOptional(r, "shadow", e.shadow);
  ReadVec2(r, "hpBarOffset", e.hpBarOffset, range::Position());
  r.Field("hpBarWidth", e.hpBarWidth, range::Length());
  // The rules below would otherwise judge default values, such as a MeleAttacker with 3 attack
  // frames, and complain of things the file does not say.
  if (!attackerRead || !spritesRead) return;

  // Without attack frames no attack ever ends: only a kind that dies by it may leave them out.
  const int attackFrames = e.sprites.attackFrames;
  if (attackFrames == 0 && !DiesByItsAttack(e.attacker.kind))
    r.ExpectedAt("sprites", "attack frames (attackFrames >= 1) for an attacker that outlives its attack");
  // Two sorts of kind may leave the moments out: those with no attack frames, and hopping ones,
  // whose lunge stands in for the frames.
  if (attackFrames > 0 && !e.hop && e.attackPerformTime.empty())
    r.ExpectedAt("attackPerformTime", "at least one moment at which the attack lands");

  EnemySpritesDef& s = e.sprites;
  // For the other two styles the back lists stay empty, so SpriteUses asks for no back art. A set
  // "orc" with 4 run frames gets orc_walk_0 to orc_walk_3 in front.
  const bool back = e.animType == EAnimType::FrontBack;
  s.run.front = Sets(s, "walk", false, s.runFrames);
  s.attack.front = Sets(s, "attack", false, attackFrames);
  if (back) {
    s.run.back = Sets(s, "walk", true, s.runFrames);
    s.attack.back = Sets(s, "attack", true, attackFrames);
  }
  s.flash = s.set + "_flash";
}

void ReadJson(JsonReader& r, DataEnemy& table) {
  // After a failed read an empty map would say nothing about the file, so the two checks below are
  // skipped.
  if (!r.Read(table.dicEnemy)) return;
  if (table.dicEnemy.empty()) r.Expected("at least one enemy kind");
  // The kind's name doubles as its template key, so it cannot be blank.
  if (table.dicEnemy.contains("")) r.Expected("kind names, none empty");
}

std::vector<NameUse> SpriteUses(const DataEnemy& table) {
  NameUseList uses;
  for (const auto& [kind, e] : table.dicEnemy) {
    // Frames and flash alike are reported at the kind's set name, the one string in the JSON that
    // an author can change to mend them.
    const std::string set = JsonPointer("", {kind, "sprites", "set"});
    for (const CycleFrames* cycle : {&e.sprites.run, &e.sprites.attack}) {
      AddSets(uses, set, cycle->front);
      AddSets(uses, set, cycle->back);
    }
    uses.Add(set, e.sprites.flash);
    if (e.shadow) uses.Add(JsonPointer("", {kind, "shadow", "sprite"}), e.shadow->sprite);
  }
  return uses.Take();
}

std::vector<NameUse> EffectUses(const DataEnemy& table) {
  NameUseList uses;
  for (const auto& [kind, e] : table.dicEnemy) {
    uses.Add(JsonPointer("", {kind, "fxDie"}), e.fxDie);
    uses.Add(JsonPointer("", {kind, "fxSpawn"}), e.fxSpawn);
    const AttackerDef& a = e.attacker;
    // Pairs each JSON key with its field. An attacker class reads only some of these, so the rest
    // reach Add as empty strings. fxExplose and exploseFx are separate keys: the first belongs to
    // ExploseAttacker, the second to EnemyDeadExplose.
    const std::pair<std::string_view, const std::string*> fx[] = {{"fxHit", &a.fxHit},
                                                                  {"fxShot", &a.fxShot},
                                                                  {"fxExplose", &a.fxExplose},
                                                                  {"fxDie", &a.fxDie},
                                                                  {"exploseFx", &a.exploseFx}};
    for (const auto& [key, name] : fx) uses.Add(JsonPointer("", {kind, "attacker", key}), *name);
  }
  return uses.Take();
}

std::vector<NameUse> SoundUses(const DataEnemy& table) {
  NameUseList uses;
  // Only a MeleAttacker reads sfxHit, so the other classes contribute an empty name here.
  for (const auto& [kind, e] : table.dicEnemy)
    uses.Add(JsonPointer("", {kind, "attacker", "sfxHit"}), e.attacker.sfxHit);
  return uses.Take();
}

std::vector<NameUse> BulletUses(const DataEnemy& table) {
  NameUseList uses;
  // Only a RangeAttacker reads bulletPrefabs; the other classes pass an empty name.
  // CheckAcrossTables holds this list against the bullets of DataEnemyParts.
  for (const auto& [kind, e] : table.dicEnemy)
    uses.Add(JsonPointer("", {kind, "attacker", "bulletPrefabs"}), e.attacker.bulletPrefabs);
  return uses.Take();
}

std::vector<NameUse> TemplateKeys(const DataEnemy& table) {
  NameUseList uses;
  // The kind serves as both pointer and name, since the key of the entry is itself the template
  // key.
  for (const auto& [kind, e] : table.dicEnemy) uses.Add(JsonPointer("", {kind}), kind);
  return uses.Take();
}

}  // namespace gorvo
