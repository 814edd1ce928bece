/*
 * Answers aiming and reach questions from the scene as it stands at the call. Apart from
 * EnemyCollidersIn, which is handed its scene, the searches look up the active scene or a service
 * themselves, and when it is absent return null, false, the origin or an empty sprite instead of
 * logging.
 */
#include "combat/TargetSearch.h"

#include "combat/DamageContract.h"
#include "core/common/ActiveScene.h"
#include "core/common/Constant.h"
#include "data/DataManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "presentation/ResolutionManager.h"

namespace gorvo::Helper {
namespace {

// Enemies walk down towards the line: it is in reach once it is this share of the range below.
constexpr float kLineReach = 0.75f;

// Needs static lifetime, because GetElectricShockSprite returns it by reference.
const std::string kNoSprite;

}  // namespace

engine::GameObject* GetInRangeTarget(engine::Vec3 pos, float MaxRangeCheck, engine::LayerMask layerEnemy) {
  engine::Scene* scene = ActiveScene::Get();
  if (!scene) return nullptr;
  // Only whole radii are asked: a MaxRangeCheck of 2.9 tries 1 and 2, so a collider touched only
  // beyond 2 is not found.
  for (int r = 1; static_cast<float>(r) <= MaxRangeCheck; ++r)
    if (engine::Collider2D* hit = scene->physics().OverlapCircle({pos.x, pos.y}, static_cast<float>(r), layerEnemy))
      return hit->gameObject();
  return nullptr;
}

bool PlayerInRange(engine::Vec3 pos, float range) {
  const PlayerUnit* player = PlayerUnit::Instance();
  return player && (pos - player->transform().position()).SqrMagnitude() < range * range;
}

bool BarrierInRange(engine::Vec3 pos, float range, bool flying) {
  const DefenceLine* defences = DefenceLine::Instance();
  if (!defences) return false;
  const float line = flying ? defences->CapitalY() : defences->HighestBarrierY();
  // For pos.y = 10 and range 4 the limit is 10 - 3 = 7, so a line at 7 or higher is in reach,
  // including one above the enemy. kNoLine is ruled out first so that it is never compared as a
  // height.
  return line != DefenceLine::kNoLine && line >= pos.y - kLineReach * range;
}

engine::Vec3 GetRandomPosInScreen() {
  const ResolutionManager* screen = ResolutionManager::Instance();
  engine::Scene* scene = ActiveScene::Get();
  if (!screen || !scene) return {0.0f, 0.0f, 0.0f};
  engine::Random& random = scene->random();
  const float x = random.Range(screen->ScreenLeftEdge(), screen->ScreenRightEdge());
  const float y = random.Range(screen->ScreenBottomEdge(), screen->ScreenTopEdge());
  return {x, y, 0.0f};
}

const std::string& GetElectricShockSprite() {
  const DataManager* data = DataManager::Instance();
  engine::Scene* scene = ActiveScene::Get();
  if (!data || !scene || data->dataSprite.ElectricShockSprite.empty()) return kNoSprite;
  const auto& frames = data->dataSprite.ElectricShockSprite;
  // Relies on the integer Range excluding its upper bound, as an index equal to size() would be
  // past the end.
  return frames[static_cast<size_t>(scene->random().Range(0, static_cast<int>(frames.size())))];
}

}  // namespace gorvo::Helper

namespace gorvo {
namespace {

constexpr float kDefaultRangeRatio = 100.0f;

}  // namespace

float ToWorldUnits(float configured) {
  const PlayerUnit* player = PlayerUnit::Instance();
  // A rangeRatio of zero or less also falls back to the default, which keeps the division valid;
  // at 100, a configured 250 becomes 2.5.
  const float ratio = player && player->rangeRatio > 0.0f ? player->rangeRatio : kDefaultRangeRatio;
  return configured / ratio;
}

int EnemyCollidersIn(engine::Scene& scene, engine::Vec2 center, float radius, std::vector<engine::Collider2D*>& out) {
  out.clear();
  engine::PhysicsWorld& physics = scene.physics();
  return physics.OverlapCircleAll(center, radius, physics.layers().GetMask({Constant::LAYER_ENEMY}), out);
}

}  // namespace gorvo
