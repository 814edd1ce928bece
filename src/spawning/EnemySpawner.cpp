/*
 * Spawns a day's enemies on a timer and keeps the list of those on the field. StartWave must come
 * first: it resets the day's state and starts the timer that calls WaveSpawnPack. The spawn
 * methods end in Place, which applies the day's multipliers; AddSpawned and RemoveActive keep
 * listActiveEnemy up to date. EndWave stops the timer and sets endWave, after which OnUpdate
 * announces the cleared day once the list is empty.
 */
#include "spawning/EnemySpawner.h"

#include <algorithm>
#include <cmath>

#include "combat/SpawnHelpers.h"
#include "core/common/Constant.h"
#include "core/common/GameFlow.h"
#include "core/common/PrefabRegistry.h"
#include "data/DataManager.h"
#include "data/DayPlan.h"
#include "enemies/Enemy.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "presentation/MapController.h"

namespace gorvo {
namespace {

// Index in the high 32 bits, generation in the low: index 3 with generation 2 gives 12884901890. A
// reused index with a new generation therefore gets a different key.
std::uint64_t ObjectKey(const engine::GameObject& o) {
  const engine::Handle h = o.handle();
  return (static_cast<std::uint64_t>(h.index) << 32) | h.generation;
}

const engine::Prefab* KindTemplate(std::string_view kind) {
  const engine::Prefab* prefab = PrefabRegistry::Find(kind);
  if (!prefab) engine::Log::Error("EnemySpawner: no template for the enemy kind '{}'", kind);
  return prefab;
}

}  // namespace

void EnemySpawner::Awake() {
  StaticInstance<EnemySpawner, EnemyRegistry>::Awake();
  spawnDispose.Bind(scene().timers());
}

void EnemySpawner::StartWave(const DayPlan& plan) {
  endWave = false;
  listActiveEnemy.clear();
  dicE.clear();
  packsReleased_ = 0;
  // Set before any pack can spawn, because Place hands these multipliers to each enemy.
  day_ = {plan.config.hpMul, plan.config.dmgMul};
  bossPack_ = plan.bossPack;
  GetWaveSet(plan);
  // Drops the previous day's pack timer; otherwise both would release packs.
  spawnDispose.Dispose();
  const int packs = plan.config.maxEnemyPack;
  // Also keeps the division below from dividing by zero.
  if (packs <= 0) return;
  // The last pack comes one second before the day's time is up; the first after one interval.
  const double interval = static_cast<double>(plan.config.waveTime - 1) / static_cast<double>(packs);
  // With waveTime 61 and 20 packs the interval is 3 seconds, so packs come at 3, 6 and so on up to
  // 60. The timer has no count of its own: it repeats until spawnDispose is disposed. A waveTime
  // of 1 or less starts no timer.
  if (interval > 0.0) spawnDispose.Every(interval, [this] { WaveSpawnPack(); });
}

void EnemySpawner::GetWaveSet(const DayPlan& plan) {
  currentWaveSets = plan.spawnSets;

  float packTotal = 0.0f;
  for (const EnemySpawnSet& set : currentWaveSets) packTotal += static_cast<float>(set.packNumb);
  // WaveSpawnPack picks sets with equal chance, so a plain mean is the expected pack size. Sets of
  // 4 and 6 over 10 packs predict 50 enemies; the boss is not counted.
  const float meanPack = currentWaveSets.empty() ? 0.0f : packTotal / static_cast<float>(currentWaveSets.size());
  predicEnemyNumb = meanPack * static_cast<float>(plan.config.maxEnemyPack);
  if (predicEnemyNumb <= 0.0f) {
    predicCoinValue = 0;
    predictRateDrop = 0.0f;
    return;
  }
  // Rounded up: a loot factor of 1.2 with 100 coins over 50 enemies is 2.4, so each is worth 3.
  predicCoinValue =
      static_cast<int>(std::ceil(plan.lootUpgrade * static_cast<float>(plan.config.coinWin) / predicEnemyNumb));
  predictRateDrop = plan.upgradeDropWeight / predicEnemyNumb;
}

void EnemySpawner::OnUpdate(float dt) {
  // The end-of-day sequence that hears it leaves Gameplay at once, so a day clears once.
  if (endWave && listActiveEnemy.empty() && CurrentGameState() == GameState::Gameplay)
    scene().events().Emit(Constant::DAY_CLEARED);
  // A blow or an explosion in one enemy's step may take others off the field; until one
  // leaves, every enemy of the copy is still on it.
  Snapshot(updating_);
  // The counter moves only when RemoveActive really erases an entry, so InActiveList is asked only
  // after someone has left. It may be asked of an enemy already off the field, so those objects
  // must outlive the pass.
  const std::uint64_t removalsBefore = removals_;
  for (Enemy* e : updating_)
    if (removals_ == removalsBefore || e->InActiveList()) e->OnUpdate(dt);
}

void EnemySpawner::Snapshot(std::vector<Enemy*>& into) const {
  into.assign(listActiveEnemy.begin(), listActiveEnemy.end());
}

void EnemySpawner::WaveSpawnPack() {
  if (currentWaveSets.empty()) return;
  const EnemySpawnSet& set =
      currentWaveSets[static_cast<size_t>(scene().random().Range(0, static_cast<int>(currentWaveSets.size())))];
  SpawnPackEnemy(set.enemy, set.packNumb);
  ++packsReleased_;
  // The count is at least 1 here, so a boss pack of 0 never matches, and equality sends the boss
  // once per day.
  if (packsReleased_ == bossPack_) SpawnBoss();
}

void EnemySpawner::SpawnPackEnemy(std::string_view kind, int packNumb) {
  const engine::Prefab* prefab = KindTemplate(kind);
  if (!prefab) return;
  for (int i = 0; i < packNumb; ++i) Place(*prefab, GetSpawnPos());
}

void EnemySpawner::SpawnPackEnemy(std::string_view kind, engine::Vec3 pos, int packNumb) {
  const engine::Prefab* prefab = KindTemplate(kind);
  if (!prefab) return;
  const MapController* map = MapController::Instance();
  engine::Random& random = scene().random();
  // The scatter radius grows by half a unit per enemy: a pack of 6 lands within 3 units of pos,
  // before clamping to the map.
  const float spread = static_cast<float>(packNumb) * 0.5f;
  for (int i = 0; i < packNumb; ++i) {
    const engine::Vec2 offset = random.InsideUnitCircle() * spread;
    const engine::Vec3 point{pos.x + offset.x, pos.y + offset.y, pos.z};
    Place(*prefab, map ? map->ClampInMap(point) : point);
  }
}

Enemy* EnemySpawner::SpawnEnemy(std::string_view kind, engine::Vec3 pos) {
  const engine::Prefab* prefab = KindTemplate(kind);
  return prefab ? Place(*prefab, pos) : nullptr;
}

Enemy* EnemySpawner::SpawnBoss() {
  const DataManager* data = DataManager::Instance();
  if (!data || data->dataSpawn.lstBoss.empty()) {
    engine::Log::Error("EnemySpawner: no boss to send (no spawn table)");
    return nullptr;
  }
  const std::vector<std::string>& bosses = data->dataSpawn.lstBoss;
  const std::string& kind = bosses[static_cast<size_t>(scene().random().Range(0, static_cast<int>(bosses.size())))];
  return SpawnEnemy(kind, engine::Vec3(Helper::GetRandomItemPos()));
}

engine::Vec3 EnemySpawner::GetSpawnPos() {
  engine::Random& random = scene().random();
  // The box is given by centre and full size: centre 2 and width 10 put x between -3 and 7.
  const engine::Vec2 half = spawnBox.size * 0.5f;
  const float x = random.Range(-half.x, half.x);
  const float y = random.Range(-half.y, half.y);
  return {spawnBox.center.x + x, spawnBox.center.y + y, 0.0f};
}

Enemy* EnemySpawner::Place(const engine::Prefab& prefab, engine::Vec3 pos) {
  return Helper::SpawnEnemy(prefab, pos, day_);
}

// Enemies already out stay on the field; the day clears when the last of them leaves.
void EnemySpawner::EndWave() {
  spawnDispose.Dispose();
  endWave = true;
}

void EnemySpawner::EndGame() {
  spawnDispose.Dispose();
  endWave = true;
  ClearEnemy();
}

void EnemySpawner::ClearEnemy() {
  // Each despawn takes its enemy off the list; the count guards against one that would not.
  for (size_t n = listActiveEnemy.size(); n > 0 && !listActiveEnemy.empty(); --n) listActiveEnemy.front()->Despawn();
  listActiveEnemy.clear();
}

void EnemySpawner::DealDamageToAllEnemy(float value) {
  // A local list, not updating_, because a call from inside an enemy's OnUpdate would overwrite
  // the list that pass is walking.
  std::vector<Enemy*> struck;
  Snapshot(struck);
  for (Enemy* e : struck)
    if (e->InActiveList()) e->TakeDamage(value, 0.0f, nullptr, false, false);
}

void EnemySpawner::AddEnemyDic(Enemy* e) {
  // An object already in the map keeps its entry, so a pooled enemy coming back adds nothing.
  if (e) dicE.try_emplace(ObjectKey(*e->gameObject()), e);
}

void EnemySpawner::AddSpawned(EnemyTarget& enemy) {
  auto* e = dynamic_cast<Enemy*>(&enemy);
  if (!e) {
    engine::Log::Error("EnemySpawner: '{}' is not an Enemy; not listed", enemy.poolingKey);
    return;
  }
  listActiveEnemy.push_back(e);
  AddEnemyDic(e);
}

void EnemySpawner::RemoveActive(EnemyTarget& enemy) {
  // Erasing keeps the others in spawn order, and removing an enemy twice counts once.
  if (std::erase(listActiveEnemy, &enemy) > 0) ++removals_;
}

EnemyTarget* EnemySpawner::FindEnemy(const engine::GameObject* o) const { return GetEnemy(o); }

// Entries outlast a despawn, so a result does not prove that the enemy is on the field;
// InActiveList answers that.
Enemy* EnemySpawner::GetEnemy(const engine::GameObject* o) const {
  if (!o) return nullptr;
  const auto it = dicE.find(ObjectKey(*o));
  return it == dicE.end() ? nullptr : it->second.Get();
}

}  // namespace gorvo
