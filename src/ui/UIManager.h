#pragma once

#include <string>
#include <string_view>

#include "core/common/StaticInstance.h"

namespace gorvo {

// The screen manager. The day flow calls these; the screens themselves come with the UI.
// `screen()` names the screen in front, so the flow can be followed headless.
class UIManager : public StaticInstance<UIManager> {
 public:
  void Init();
  void StartGame();
  void ReturnHome();
  void StartWave(bool firstTime);
  void EndWave();
  void ShowEndWaveShop();
  void ShowPopupWin();
  void ShowPopupLose();
  // The revive offer after the player's first death of a day.
  void ShowUIDie();
  void OpenUIChestInGame();

  std::string_view screen() const { return screen_; }

  // The tester flag, which the settings gesture of the home screen turns on for the rest of the
  // session: rewarded videos are skipped and their rewards granted at once. Kept where the game
  // flow reads it (Constant::IS_TESTER), below the screens.
  void SetTester(bool on);
  bool tester() const;

 private:
  void Show(std::string_view screen);

  std::string screen_;
};

}  // namespace gorvo
