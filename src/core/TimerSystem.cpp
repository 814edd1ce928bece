/*
 * Starts the managers in a fixed order and then drives the battle's time. StartUp initialises one
 * manager per frame, raises the flag that other components wait for, and shows the launch loading
 * screen once. From then on Update turns scaled clock ticks into one-second ticks and advances the
 * spawner and the pools. Pausing sets the time scale to zero, so the waits of the loading screen
 * and of the delayed pause run on real time.
 */
#include "core/TimerSystem.h"

#include "combat/pooling/ObjectPooler.h"
#include "core/GameManager.h"
#include "core/common/Constant.h"
#include "core/common/GamePrefs.h"
#include "engine/base/Device.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferencesStore.h"
#include "player/Player.h"
#include "presentation/SoundManager.h"
#include "spawning/EnemySpawner.h"
#include "ui/UIManager.h"

namespace gorvo {

void TimerSystem::Awake() {
  StaticInstance<TimerSystem, TimeControl>::Awake();
  engine::Device().SetTargetFrameRate(60);
  tcount = 0;
  // Bound here because LoadingScene and the delayed StopTimeScale schedule on this group.
  delays_.Bind(scene().timers());
}

void TimerSystem::Start() { StartRoutine(StartUp()); }

// A missing manager is skipped but its frame still passes, so start-up takes the same number of
// frames either way.
engine::Routine TimerSystem::StartUp() {
  // Each manager gets a frame of its own, so the ones after it see it ready.
  if (Player* player = Player::Instance()) player->Init();
  co_await engine::NextFrame{};

  if (GameManager* game = GameManager::Instance()) {
    game->Init();
    if (!game->PlayFirstLogin) GamePrefs().SetBool(Constant::NEW_PLAYER(), false);
  }
  co_await engine::NextFrame{};

  if (SoundManager* sound = SoundManager::Instance()) sound->Init();
  co_await engine::NextFrame{};

  if (UIManager* ui = UIManager::Instance()) ui->Init();
  // Set only after the last Init; ScenarioDirector holds its whole staging back until it sees
  // this.
  startedUp_ = true;
  // Cleared before loading begins, so a later StartUp on this object would not show the launch
  // screen again.
  if (firstOpen) {
    firstOpen = false;
    if (engine::GameObject* screen = startScene.Get()) screen->SetActive(true);
    LoadingScene(kLaunchLoadingSeconds, [this] { OnLaunchLoaded(); });
  }
}

void TimerSystem::OnLaunchLoaded() {
  engine::PreferencesStore& prefs = GamePrefs();
  // The key's presence counts, not its value. It is written even when there is no popup object to
  // show.
  if (prefs.HasKey(Constant::GDPR_SHOWED())) return;
  if (engine::GameObject* popup = gdprPopup.Get()) popup->SetActive(true);
  prefs.SetBool(Constant::GDPR_SHOWED(), true);
}

void TimerSystem::LoadingScene(float timeLoad, std::function<void()> actionComplete) {
  if (engine::GameObject* screen = startScene.Get()) screen->SetActive(true);
  // Shared by the timer and the tween. The screen is hidden before the action runs, so an action
  // that opens another loading screen is not covered up by this one closing.
  auto finish = [this, action = std::move(actionComplete)] {
    if (engine::GameObject* screen = startScene.Get()) screen->SetActive(false);
    if (action) action();
  };
  engine::GameObject* bar = loadingBar.Get();
  if (!bar) {
    delays_.After(timeLoad, std::move(finish), engine::TimeKind::Realtime);  // no bar to fill: wait as long
    return;
  }
  // Back to empty first, since the bar may still be full from an earlier load.
  bar->transform().SetLocalScale({0, 1, 1});
  scene()
      .tweens()
      .Scale(*bar, {1, 1, 1}, timeLoad)
      .SetEase(engine::Ease::Linear)
      .SetTimeKind(engine::TimeKind::Realtime)
      .OnComplete(std::move(finish));
}

void TimerSystem::Update() {
  const float dt = scene().clock().deltaTime();
  tcount += scene().clock().deltaTicks();
  // At most one tick a frame; a larger backlog is worked off one tick per frame.
  if (tcount >= engine::Clock::kTicksPerSecond) {
    Tick();
    tcount -= engine::Clock::kTicksPerSecond;
  }
  scene().events().Emit(Constant::TIMER_UPDATE_EVENT);
  if (EnemySpawner* spawner = EnemySpawner::Instance()) spawner->OnUpdate(dt);
  if (ObjectPooler* pooler = ObjectPooler::Instance()) pooler->OnUpdate(dt);
}

void TimerSystem::Tick() {
  scene().events().Emit(Constant::TIMER_TICK_EVENT);
  if (Player* player = Player::Instance()) player->PLayerData().CheckNewDay();
}

void TimerSystem::StopTimeScale() {
  scene().clock().SetTimeScale(0.0f);
  if (GameManager* game = GameManager::Instance()) {
    // Read before SetState overwrites it; ReturnTimeScale needs it to tell whether play was
    // interrupted.
    cachedGS = game->State;
    game->SetState(GameState::Pause);
  }
}

void TimerSystem::StopTimeScale(float t, std::function<void()> callBack) {
  delays_.After(
      t,
      [this, cb = std::move(callBack)] {
        // The callback runs before the pause, so it still sees the time scale and game state of
        // running play.
        if (cb) cb();
        StopTimeScale();
      },
      engine::TimeKind::Realtime);
}

void TimerSystem::ReturnTimeScale() {
  scene().clock().SetTimeScale(1.0f);
  if (cachedGS == GameState::Gameplay)
    if (GameManager* game = GameManager::Instance()) game->SetState(GameState::Gameplay);
}

void TimerSystem::WaitOneFrame(std::function<void()> callBack) { StartRoutine(RunAtEndOfFrame(std::move(callBack))); }

void TimerSystem::WaitToGame(std::function<void()> callBack) { StartRoutine(RunWhenNormalGame(std::move(callBack))); }

engine::Routine TimerSystem::RunAtEndOfFrame(std::function<void()> callBack) {
  co_await engine::EndOfFrame{};
  if (callBack) callBack();
}

// Calls back once play is running at normal speed, however long a pause or menu lasts.
engine::Routine TimerSystem::RunWhenNormalGame(std::function<void()> callBack) {
  co_await engine::WaitUntil{[this] { return IsNormalGame(); }};
  if (callBack) callBack();
}

bool TimerSystem::IsNormalGame() const {
  const GameManager* game = GameManager::Instance();
  // The exact comparison works because ReturnTimeScale sets the scale to exactly 1. Slow motion at
  // 0.5 does not count as normal.
  return game && game->State == GameState::Gameplay && scene().clock().timeScale() == 1.0f;
}

}  // namespace gorvo
