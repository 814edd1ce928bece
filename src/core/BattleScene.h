#pragma once

// The battlefield a day is fought on, put together from the checked assets: the data registry,
// the physics layers, the pooled templates, the map of data/scene.json, every manager of the
// game flow, the hero at its start, the defences of the layout (the Capital, the barriers and
// the traps, defences/DefenceBuilder.h; the tower slots, defences/TowerSlotRow.h), the attack
// warning, the camera following the hero with the layout's in-game framing, and the battle
// canvas with the joystick.

#include <vector>

namespace gorvo::engine {
class Camera;
class CameraFollow;
class Canvas;
class Scene;
}  // namespace gorvo::engine

namespace gorvo {

struct GameAssets;
class BuildingManager;
class DataManager;
class EnemySpawner;
class EnemyWarning;
class GameManager;
class GamePlayManager;
class JoyStick;
class MapController;
class ObjectPooler;
class Player;
class TimerSystem;
class TowerSlotRow;
class WeaponHolder;

struct BattleScene {
  DataManager* data = nullptr;
  TimerSystem* timers = nullptr;
  GameManager* game = nullptr;
  GamePlayManager* run = nullptr;
  ObjectPooler* pooler = nullptr;
  EnemySpawner* spawner = nullptr;
  BuildingManager* buildings = nullptr;
  TowerSlotRow* towerSlots = nullptr;  // the layout's tower slots, in their order
  Player* player = nullptr;
  WeaponHolder* weapons = nullptr;  // the hero's six arms
  MapController* map = nullptr;
  EnemyWarning* warning = nullptr;
  engine::Camera* camera = nullptr;
  engine::CameraFollow* cameraRig = nullptr;
  engine::Canvas* canvas = nullptr;
  JoyStick* joystick = nullptr;
};

// Builds the battle into `scene`; the managers start up over the first frames (TimerSystem).
// Templates go to the PrefabRegistry, which the caller clears when the scene is done.
BattleScene BuildBattleScene(engine::Scene& scene, const GameAssets& assets);

}  // namespace gorvo
