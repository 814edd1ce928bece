/*
 * Assembles a whole battle in one straight pass and returns pointers to its main parts. Physics
 * layers, tables and the first templates go in before the map and the managers, followed by the
 * defences, the hero with its weapons, the canvas and the camera. Later steps use pointers that
 * earlier ones filled in: the Capital receives the warning, the weapon rig and the camera need the
 * player, and the joystick takes the canvas transform. Moving a step above its source would hand
 * it a null pointer.
 */
#include "core/BattleScene.h"

#include "combat/pooling/ObjectPooler.h"
#include "core/GameAssets.h"
#include "core/GameManager.h"
#include "core/GamePlayManager.h"
#include "core/TimerSystem.h"
#include "defences/BuildingManager.h"
#include "defences/Capital.h"
#include "defences/DefenceBuilder.h"
#include "defences/TowerSlotRow.h"
#include "defences/TowerTemplates.h"
#include "enemies/EnemyTemplates.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "pickups/PickupTemplates.h"
#include "player/HeroBuilder.h"
#include "player/JoyStickBuilder.h"
#include "player/Player.h"
#include "player/weapons/WeaponRig.h"
#include "player/weapons/WeaponTemplates.h"
#include "presentation/MapController.h"
#include "presentation/ResolutionManager.h"
#include "presentation/WeatherController.h"
#include "spawning/EnemySpawner.h"
#include "spawning/EnemyWarning.h"
#include "ui/UIManager.h"

namespace gorvo {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

// The arrow sits this far from the character: our map is small, the default would leave the view.
constexpr float kWarningDistance = 2.2f;
constexpr Vec2 kWarningArrowSize{1.5f, 1.0f};
// A dark green, seen wherever nothing is drawn over the camera's background.
constexpr engine::Color kBackdrop = engine::Color::FromRgba8(34, 52, 30);

// Gives the manager a scene object of its own and returns the component, so the caller can set its
// fields at once. They are not set yet while the component's constructor runs.
template <typename T>
T* AddManager(Scene& scene, const char* name) {
  return scene.CreateObject(name)->AddComponent<T>();
}

EnemyWarning* AddWarning(Scene& scene) {
  GameObject* o = scene.CreateObject("EnemyWarning");
  GameObject* arrow = scene.CreateObject("direction", &o->transform());
  auto* sprite = arrow->AddComponent<engine::SpriteRenderer>("warning_arrow", kWarningArrowSize);
  sprite->SetSortingLayer("UI");
  // Only the child is switched off; the parent stays active, so the EnemyWarning on it is not
  // disabled along with the arrow.
  arrow->SetActive(false);
  auto* warning = o->AddComponent<EnemyWarning>();
  warning->direction = arrow;
  warning->offsetDistance = kWarningDistance;
  return warning;
}

}  // namespace

BattleScene BuildBattleScene(Scene& scene, const GameAssets& assets) {
  const BattlefieldLayout& layout = assets.layout;
  BattleScene battle;
  // Done before the first object is created, so nothing in the battle is built under other layer
  // settings.
  scene.physics().SetLayers(assets.physics);
  battle.data = AddManager<DataManager>(scene, "DataManager");
  battle.data->SetTables(assets.tables);
  // Effects first: the enemies' templates look theirs up.
  RegisterPickupTemplates(assets.pickupTemplates);
  RegisterEnemyTemplates(assets.tables.dataEnemy, assets.tables.dataEnemyParts);
  RegisterWeaponTemplates(assets.tables.dataWeapon);

  battle.map = BuildMap(scene, layout);
  battle.timers = AddManager<TimerSystem>(scene, "TimerSystem");
  battle.timers->firstOpen = false;  // no launch loading screen in a battle of its own
  battle.game = AddManager<GameManager>(scene, "GameManager");
  battle.run = AddManager<GamePlayManager>(scene, "GamePlayManager");
  AddManager<UIManager>(scene, "UIManager");
  AddManager<WeatherController>(scene, "WeatherController")->weatherData = assets.weather;
  battle.pooler = AddManager<ObjectPooler>(scene, "ObjectPooler");
  battle.spawner = AddManager<EnemySpawner>(scene, "EnemySpawner");
  battle.spawner->spawnBox = layout.spawnBox;

  // The defended side, and the warning that points at where its Capital is hit.
  battle.buildings = AddManager<BuildingManager>(scene, "BuildingManager");
  BuildDefences(scene, *battle.buildings, layout, assets.tables.dataTower);
  battle.warning = AddWarning(scene);
  // BuildDefences must have filled in capital by now, because it is dereferenced here.
  battle.buildings->capital->enemyWarning = battle.warning;

  // Tower slots of the layout, on which the building manager stands each day's towers.
  RegisterTowerTemplates(assets.tables.dataTower);
  battle.towerSlots = TowerSlotRow::Build(scene, layout.lstTowerSlot);

  // The hero comes before its weapons and the camera, since both dereference battle.player.
  battle.player = BuildHero(scene, layout.playerStart);
  battle.weapons = WeaponRig::Build(*battle.player);
  battle.canvas = scene.CreateObject("BattleCanvas")->AddComponent<engine::Canvas>();
  battle.canvas->SetMatchWidthOrHeight(0.5f);
  battle.joystick = BuildJoyStick(scene, battle.canvas->transform());

  GameObject* cam = scene.CreateObject("MainCamera");
  // Starting at the hero's own x and y spares the follow rig a trip across the map at the
  // beginning.
  cam->transform().SetPosition({layout.playerStart.x, layout.playerStart.y, -10.0f});
  battle.camera = cam->AddComponent<engine::Camera>();
  battle.camera->backgroundColor = kBackdrop;
  battle.cameraRig = cam->AddComponent<engine::CameraFollow>();
  battle.cameraRig->target = battle.player->gameObject();
  battle.cameraRig->offset = layout.camera.game.offset;
  // The layout holds one number for the soft zone, used for both width and height.
  battle.cameraRig->softZone = {layout.camera.game.softZone, layout.camera.game.softZone};
  battle.cameraRig->SetSize(layout.camera.game.camSize);
  battle.cameraRig->bounds = engine::WorldRect{layout.mapBox.Min(), layout.mapBox.Max()};
  // Added last, when the camera and the follow rig are already on this object and the rig has its
  // in-game size. It receives the whole camera layout, not just the game part used above.
  cam->AddComponent<ResolutionManager>()->ApplyLayout(layout.camera);
  return battle;
}

}  // namespace gorvo
