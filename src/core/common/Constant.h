#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>

namespace gorvo {

// What Constant reads from the preferences store (engine::PreferencesStore has it; tests use a
// small fake), taken as a template so the store stays free to change underneath.
template <typename Store>
concept PrefsReader = requires(const Store& store, std::string_view key) {
  { store.HasKey(key) } -> std::convertible_to<bool>;
  { store.GetBool(key, true) } -> std::convertible_to<bool>;
};

// The names and numbers every part of the game shares: event names, store keys, layer names,
// rewarded-ad placements and limits. Literals are compile-time constants; the keys built from
// PACKAGE_ID and the computed members are functions, read anew at every use. PACKAGE_ID is
// the process's (set once at start-up); the tester flag and the weapon count are the current
// scene's, so battles side by side keep their own.
class Constant {
 public:
  Constant() = delete;

  // ---- Identity and storage keys

  static constexpr std::string_view kDefaultPackageId = "com.gorvo.defend";
  // Set once at start-up, before anything reads or writes the store: changing it later moves
  // every key below, so saved data under the old keys would no longer be found. An empty id is
  // refused (logged) because keys without it would collide across apps sharing a store.
  static void SetPackageId(std::string_view packageId);
  static const std::string& PACKAGE_ID();

  static const std::string& PLAYER_DATA();    // "PLAYER_DATA_" + PACKAGE_ID: profile record (JSON)
  static const std::string& NEW_PLAYER();     // "NEW_PLAYER" + PACKAGE_ID: written false at start-up
  static const std::string& GDPR_SHOWED();    // "GDPR_SHOWED_" + PACKAGE_ID: consent popup shown once
  static const std::string& CONSENT_SETUP();  // "CONSENT_SETUP_" + PACKAGE_ID: the consent choice

  // True while the store has no NEW_PLAYER key (a fresh install, before start-up writes it).
  template <PrefsReader Store>
  static bool IS_NEW_PLAYER(const Store& store) {
    return !store.HasKey(NEW_PLAYER());
  }
  // The boolean under CONSENT_SETUP; true when nothing was stored.
  template <PrefsReader Store>
  static bool ACTIVE_CONSENT(const Store& store) {
    return store.GetBool(CONSENT_SETUP(), true);
  }

  // When true, rewarded-ad calls complete at once without an ad. Set through the screen
  // manager's SetTester (the settings gesture); it lasts until the app closes.
  static bool IS_TESTER();
  static void SetTester(bool tester);

  // ---- Limits and timings

  static constexpr int MAX_HAND_ACTIVE = 6;  // weapon slots of the player
  // Rows of the weapon table. The data registry registers the provider when it loads the table;
  // 0 until then, so no weapon can drop or be bought before the data exists.
  static int MAX_WEAPON_RANK();
  static void SetWeaponCountProvider(std::function<int()> provider);

  static constexpr int MAX_ADS_REVIVE_COUNT = 1;
  static constexpr int MAX_LEVEL_SHOW_TUT = 3;
  static constexpr int TIME_DELAY_NO_THANKS = 3;       // seconds
  static constexpr float LUCKY_WHEEL_COOLDOWN = 1.0f;  // hours between free spins
  static constexpr bool MOVING_JOYSTICK = false;
  static constexpr bool STATIC_JOYSTICK = false;

  // ---- Physics layers

  static constexpr std::string_view LAYER_Player = "Player";
  static constexpr std::string_view LAYER_ENEMY = "Enemy";
  static constexpr std::string_view LAYER_Building = "Building";
  static constexpr std::string_view LAYER_EnemyBullet = "EnemyBullet";
  static constexpr std::string_view LAYER_PlayerBullet = "PlayerBullet";
  static constexpr std::string_view LAYER_Obstacle = "Obstacle";
  static constexpr std::string_view LAYER_EnemyImpactZone = "EnemyImpactZone";
  static constexpr std::string_view LAYER_BlockPlayerAndEnemy = "BlockPlayerAndEnemy";
  static constexpr std::string_view LAYER_FlyingEnemy = "FlyingEnemy";

  // ---- Render sorting layers

  static constexpr std::string_view SORTING_LAYER_BackGround = "BackGround";
  static constexpr std::string_view SORTING_LAYER_OBSTACLE = "Obstacle";
  static constexpr std::string_view SORTING_LAYER_Object = "Object";
  static constexpr std::string_view SORTING_LAYER_Bullet = "Bullet";
  static constexpr std::string_view SORTING_LAYER_Fx = "Fx";
  static constexpr std::string_view SORTING_LAYER_TopObstacle = "TopObstacle";
  static constexpr std::string_view SORTING_LAYER_Flying = "Flying";
  static constexpr std::string_view SORTING_LAYER_FxFlying = "FxFlying";
  static constexpr std::string_view SORTING_LAYER_UI = "UI";
  // Back to front: the renderer draws the layers in this order, then by order within a layer.
  static constexpr std::array<std::string_view, 9> SORTING_LAYERS{
      SORTING_LAYER_BackGround,  SORTING_LAYER_OBSTACLE, SORTING_LAYER_Object,   SORTING_LAYER_Bullet, SORTING_LAYER_Fx,
      SORTING_LAYER_TopObstacle, SORTING_LAYER_Flying,   SORTING_LAYER_FxFlying, SORTING_LAYER_UI};

  // ---- Rewarded-ad placements. The ad integration also recognises the rewarded ad unit in its
  // impression reports by `rewarded_video`.

  static constexpr std::string_view rewarded_video = "rewarded_video";
  static constexpr std::string_view rewarded_video_Revive = "rewarded_video_Revive";
  static constexpr std::string_view rewarded_video_Upgrade_Tower = "rewarded_video_Upgrade_Tower";
  static constexpr std::string_view rewarded_video_Lucky_Chest = "rewarded_video_Lucky_Chest";
  static constexpr std::string_view rewarded_video_x2_end_game = "rewarded_video_x2_end_game";
  static constexpr std::string_view rewarded_video_global_upgrade = "rewarded_video_global_upgrade";
  static constexpr std::string_view rewarded_video_luckyWheel = "rewarded_video_luckyWheel";

  // ---- Event bus names. Listeners take no data unless noted.

  static constexpr std::string_view TIMER_TICK_EVENT = "TIMER_TICK_EVENT";      // once per scaled second
  static constexpr std::string_view TIMER_UPDATE_EVENT = "TIMER_UPDATE_EVENT";  // every frame
  static constexpr std::string_view GAME_TICK_EVENT = "GAME_TICK_EVENT";        // each second of a day
  static constexpr std::string_view ON_ENEMY_DIE = "ON_ENEMY_DIE";
  static constexpr std::string_view ON_COINS_CHANGE = "ON_COINS_CHANGE";
  static constexpr std::string_view ON_COINS_CHANGE_IN_GAME = "ON_COINS_CHANGE_IN_GAME";  // right after ON_COINS_CHANGE
  static constexpr std::string_view ON_END_DAY = "ON_END_DAY";
  static constexpr std::string_view ON_HERO_PIECE_CHANGE = "ON_HERO_PIECE_CHANGE";
  static constexpr std::string_view ON_ADD_GLOBAL_UPGRADE = "ON_ADD_GLOBAL_UPGRADE";
  static constexpr std::string_view ON_SOUND_SETTING_CHANGE = "ON_SOUND_SETTING_CHANGE";
  static constexpr std::string_view ON_CAPITAL_TAKE_DAMAGE = "ON_CAPITAL_TAKE_DAMAGE";
  static constexpr std::string_view ON_PERFORM_ATTACK = "ON_PERFORM_ATTACK";
  static constexpr std::string_view ON_CHANGE_ZONE = "ON_CHANGE_ZONE";
  static constexpr std::string_view ON_LEVEL_UP = "ON_LEVEL_UP";
  // What the units and the spawner announce to the flow managers above them.
  static constexpr std::string_view ENEMY_DIED = "ENEMY_DIED";        // carries the Enemy*
  static constexpr std::string_view ITEM_ARRIVED = "ITEM_ARRIVED";    // carries an ItemArrival
  static constexpr std::string_view BUILDING_FELL = "BUILDING_FELL";  // carries its EBuildingType
  static constexpr std::string_view DAY_CLEARED = "DAY_CLEARED";      // time is up and the field is empty
  // The player fell with today's revive unused: the revive screen offers it.
  static constexpr std::string_view REVIVE_OFFERED = "REVIVE_OFFERED";
  // A hit on the Capital during play; carries the hit point as an engine::Vec2 (small enough for
  // std::any to hold without an allocation).
  static constexpr std::string_view CAPITAL_HIT = "CAPITAL_HIT";
  // The battle screen's red frame: started by every hit the Capital takes, stopped 2 s after the
  // last one (or when the Capital goes away).
  static constexpr std::string_view START_HIT_WARNING = "START_HIT_WARNING";
  static constexpr std::string_view STOP_HIT_WARNING = "STOP_HIT_WARNING";
  // Carries the enemy's position as an engine::Vec3.
  static constexpr std::string_view TUT_ON_FIRST_ENEMY_IN_SCENE = "TUT_ON_FIRST_ENEMY_IN_SCENE";
  static constexpr std::string_view TUT_ON_FIRST_ENEMY_DIE = "TUT_ON_FIRST_ENEMY_DIE";
  static constexpr std::string_view TUT_ON_FIRST_LEVEL_REACH = "TUT_ON_FIRST_LEVEL_REACH";
  static constexpr std::string_view TUT_ON_SECONDS_LEVEL_REACH = "TUT_ON_SECONDS_LEVEL_REACH";
  static constexpr std::string_view TUT_ON_THIRD_LEVEL_REACH = "TUT_ON_THIRD_LEVEL_REACH";
  static constexpr std::string_view TUT_ON_FIRST_SKILL_MAX = "TUT_ON_FIRST_SKILL_MAX";
  static constexpr std::string_view TUT_ON_LEVEL_TUT_END = "TUT_ON_LEVEL_TUT_END";
  static constexpr std::string_view TUT_ON_UI_INIT_DONE = "TUT_ON_UI_INIT_DONE";
  static constexpr std::string_view TUT_ON_QUIT_TUT = "TUT_ON_QUIT_TUT";
};

}  // namespace gorvo
