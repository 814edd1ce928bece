/*
 * Tracks the screen in front as a name and logs each change. The public screen calls all end in
 * Show, and the moves into battle and back home also ask TimeControl for a timed loading pass.
 */
#include "ui/UIManager.h"

#include "core/common/Constant.h"
#include "core/common/TimeControl.h"
#include "engine/base/Log.h"

namespace gorvo {

namespace {
constexpr float kBattleLoadingSeconds = 2.0f;
}

void UIManager::Show(std::string_view screen) {
  // Copies the text, so the name does not depend on the caller's view staying alive.
  screen_ = screen;
  engine::Log::Debug("screen: {}", screen);
}

void UIManager::Init() { Show("uiHome"); }

void UIManager::StartGame() {
  Show("loading");
  // Without a TimeControl the screen name still changes and only the loading pass is left out.
  if (TimeControl* time = TimeControl::Instance()) time->LoadingScene(kBattleLoadingSeconds, nullptr);
}

void UIManager::ReturnHome() {
  Show("uiHome");
  if (TimeControl* time = TimeControl::Instance()) time->LoadingScene(kBattleLoadingSeconds, nullptr);
}

// The argument is ignored: a first wave and a later one show the same screen.
void UIManager::StartWave(bool) { Show("uIInGame"); }
void UIManager::EndWave() { Show("uIEndWaveReward"); }
void UIManager::ShowEndWaveShop() { Show("uIEndWave"); }
void UIManager::ShowPopupWin() { Show("uIPopupWin"); }
void UIManager::ShowPopupLose() { Show("uIPopupLose"); }
void UIManager::ShowUIDie() { Show("uIDie"); }
void UIManager::OpenUIChestInGame() { Show("uiChestInGame"); }

void UIManager::SetTester(bool on) {
  Constant::SetTester(on);
  engine::Log::Info("tester mode {}", on ? "on" : "off");
}

bool UIManager::tester() const { return Constant::IS_TESTER(); }

}  // namespace gorvo
