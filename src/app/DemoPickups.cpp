#include "app/DemoPickups.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "combat/SpawnHelpers.h"
#include "combat/pooling/ObjectPooler.h"
#include "core/GameAssets.h"
#include "core/common/PrefabRegistry.h"
#include "data/DataManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "pickups/ChestInGame.h"
#include "pickups/IngameObject.h"
#include "pickups/LightningTrail.h"
#include "pickups/PhotonTrail.h"
#include "pickups/PickupSpawns.h"
#include "pickups/PickupTemplates.h"
#include "player/Player.h"
#include "presentation/ResolutionManager.h"

namespace gorvo::app {

using namespace gorvo::engine;

namespace {

// Above an enemy's or the hero's head, where the numbers rise from.
constexpr Vec3 kHeadOffset{0.0f, 1.5f, 0.0f};

// Stands in for the timer system (which drives the pooler in a battle) and plays a round of
// effects every kRoundSeconds, each step at its time into the round.
class DemoPickups final : public Component {
 public:
  DemoPickups(Ref<GameObject> hero, std::vector<Ref<GameObject>> enemies, Text* counter)
      : hero_(hero), enemies_(std::move(enemies)), counter_(counter) {}

  // A coin of value 1 at `at`, counted on the HUD when the hero takes it.
  void AddCoin(Vec2 at) {
    ObjectPooler* pooler = ObjectPooler::Instance();
    const size_t before = pooler->lstCoin.size();
    Helper::SpawnCoin(at, 1);
    if (pooler->lstCoin.size() == before) return;  // past the cap: the value went to another coin
    static_cast<IngameObject*>(pooler->lstCoin.back().Get())->OnReceived.Add(this, [this](IngameObject* coin) {
      collected_ += coin->value;
      counter_->text = std::to_string(collected_);
    });
  }

  // Coins on a ring around the hero, out of its reach so they are seen before they are taken.
  void Scatter(int n) {
    GameObject* hero = hero_.Get();
    if (!hero) return;
    Random& random = scene().random();
    for (int i = 0; i < n; ++i)
      AddCoin(hero->transform().position().xy() + Rotate({random.Range(1.8f, 3.0f), 0.0f}, random.Range(0.0f, 360.0f)));
  }

 protected:
  void Start() override {
    explosion_ = PrefabRegistry::Find("FxExplosion");
    lightning_ = PrefabRegistry::Find("FxLightning");
    photon_ = PrefabRegistry::Find("PhotonTrail");
  }

  void Update() override {
    const float dt = scene().clock().deltaTime();
    if (ObjectPooler* pooler = ObjectPooler::Instance()) pooler->OnUpdate(dt);
    const float before = clock_;
    clock_ += dt;
    for (const Step& step : kRound) {
      if (step.at > before && step.at <= clock_) Play(step);
    }
    if (clock_ >= kRoundSeconds) clock_ -= kRoundSeconds;
  }

 private:
  enum class Show { Hit, Crit, PlayerHit, Heal, Miss, Explosion, Blood, Lightning, Photon };
  struct Step {
    float at;  // seconds into the round
    Show what;
    int enemy;  // which enemy it happens to (or points at)
  };
  static constexpr float kRoundSeconds = 2.0f;
  // The sprites of a round are short: the last steps come just before the one-second mark, so a
  // screenshot after 60 frames catches every kind at once.
  static constexpr std::array<Step, 9> kRound{{
      {0.20f, Show::Hit, 0},
      {0.30f, Show::Crit, 1},
      {0.40f, Show::PlayerHit, 0},
      {0.50f, Show::Heal, 0},
      {0.60f, Show::Miss, 2},
      {0.70f, Show::Explosion, 3},
      {0.80f, Show::Blood, 4},
      {0.86f, Show::Photon, 2},
      {0.90f, Show::Lightning, 1},
  }};

  Vec3 EnemyAt(int i) const {
    const GameObject* enemy = enemies_.empty() ? nullptr : enemies_[static_cast<size_t>(i) % enemies_.size()].Get();
    return enemy ? enemy->transform().position() + Vec3(0.0f, 0.7f, 0.0f) : Vec3{};
  }
  Vec3 HeroAt() const {
    const GameObject* hero = hero_.Get();
    return hero ? hero->transform().position() : Vec3{};
  }

  void Play(const Step& step) {
    Random& random = scene().random();
    const Vec3 at = EnemyAt(step.enemy);
    switch (step.what) {
      case Show::Hit:
        Helper::SpawnFxHitEnemy(at);
        Helper::PlayFxSpark(at, 1.0f);
        Helper::ShowTextDamage(random.Range(8.0f, 30.0f), at + kHeadOffset, ETextDamageType::Hit);
        break;
      case Show::Crit:
        Helper::PlayFxSpark(at, 1.4f);
        Helper::ShowTextDamage(random.Range(40.0f, 90.0f), at + kHeadOffset, ETextDamageType::Crit);
        break;
      case Show::PlayerHit:
        Helper::ShowTextDamage(random.Range(5.0f, 15.0f), HeroAt() + kHeadOffset + Vec3(-0.6f, 0.0f),
                               ETextDamageType::PlayerHit);
        break;
      case Show::Heal:
        Helper::ShowTextDamage(30.0f, HeroAt() + kHeadOffset + Vec3(0.6f, 0.3f), ETextDamageType::Heal);
        break;
      case Show::Miss:
        Helper::ShowTextMiss(at + kHeadOffset);
        break;
      case Show::Explosion:
        if (explosion_) Helper::SpawnEffect(*explosion_, at, nullptr, 2.2f);
        Helper::ShowTextDamage(random.Range(60.0f, 120.0f), at + kHeadOffset, ETextDamageType::Crit);
        break;
      case Show::Blood:
        Helper::PlayFxBlood(at, 1.0f);
        Helper::ShowTextDamage(random.Range(8.0f, 30.0f), at + kHeadOffset, ETextDamageType::Hit);
        break;
      case Show::Lightning:
        if (lightning_)
          if (auto* bolt = Helper::SpawnEffect<LightningTrail>(*lightning_, at, nullptr, 1.0f))
            bolt->SetLine(at, EnemyAt(step.enemy + 1));
        Helper::PlayFxSpark(EnemyAt(step.enemy + 1), 1.0f);
        break;
      case Show::Photon:
        if (photon_) {
          const Vec3 from = HeroAt() + Vec3(0.0f, 0.8f, 0.0f);
          if (auto* streak = Helper::Spawn<PhotonTrail>(*photon_, from))
            streak->Shot((at - from).Normalized(), 14.0f, Vec3::Distance(at, from));
        }
        break;
    }
  }

  Ref<GameObject> hero_;
  std::vector<Ref<GameObject>> enemies_;
  Text* counter_;
  const Prefab* explosion_ = nullptr;
  const Prefab* lightning_ = nullptr;
  const Prefab* photon_ = nullptr;
  float clock_ = 0.0f;
  int collected_ = 0;
};

}  // namespace

void BuildDemoPickups(Scene& scene, const GameAssets& assets, GameObject& hero, std::vector<Ref<GameObject>> enemies,
                      Text* coinCounter, Button* scatterButton) {
  scene.CreateObject("DataManager")->AddComponent<DataManager>()->SetTables(assets.tables);
  RegisterPickupTemplates(assets.pickupTemplates);
  scene.physics().SetLayers(assets.physics);
  scene.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>()->Init();
  // The pickups' screen test reads the camera's edges.
  if (Camera* camera = RenderRegistry::Of(scene).mainCamera()) camera->gameObject()->AddComponent<ResolutionManager>();

  hero.AddComponent<Player>();
  hero.SetLayer(scene.physics().layers().NameToLayer("Player"));
  hero.AddComponent<CircleCollider2D>(0.4f, Vec2{0.0f, 0.4f});

  auto* show = scene.CreateObject("pickups demo")->AddComponent<DemoPickups>(&hero, std::move(enemies), coinCounter);
  const Vec2 coinSpots[] = {{-2.5f, 1.5f}, {2.0f, -2.0f}, {-1.0f, -4.0f}, {3.5f, 2.5f},   {0.5f, -6.5f}, {-4.0f, -1.0f},
                            {1.5f, 1.0f},  {-3.0f, 6.5f}, {4.0f, -5.0f},  {-1.8f, -1.9f}, {1.0f, -0.6f}};
  for (Vec2 spot : coinSpots) show->AddCoin(spot);
  scatterButton->onClick.Add(show, [show] { show->Scatter(3); });

  // A row of drops below the hero, a breakable chest beside it, and the boss chest far enough
  // up the map that only its pointer shows.
  constexpr EItemInGame kDrops[] = {EItemInGame::Weapon, EItemInGame::RecoverHp, EItemInGame::DmgBoost,
                                    EItemInGame::MoveSpeedBoost, EItemInGame::HpBoost};
  for (int i = 0; i < 5; ++i) Helper::SpawnUpgrade({-3.0f + 1.5f * static_cast<float>(i), -2.6f, 0.0f}, kDrops[i]);
  if (const Prefab* crate = PrefabRegistry::Find("BreakableChest"))
    if (auto* chest = Helper::Spawn<ChestInGame>(*crate, {2.6f, 1.6f, 0.0f})) chest->type = EItemInGame::ChestInGame;
  Helper::SpawnFieldChest({6.0f, 10.0f, 0.0f});
}

}  // namespace gorvo::app
