#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "app/PointerIdMap.h"

namespace gorvo::engine {
class EventSystem;
}

namespace gorvo::app {

// Turns SDL's input into the engine's. Mouse and touch become pointer events on the scene's
// EventSystem (the left mouse button is pointer 0, each finger on a touch screen its own id
// from 1); the keyboard (WASD, arrows) and every connected gamepad (left stick, d-pad; plugged
// in or out at any time) become DeviceInput's held direction; Escape, the phone's back key and
// a gamepad's Back button are the back key. F11 and Alt+Enter belong to the window: they are
// reported here and never reach the game.
class InputRouter {
 public:
  enum class Action { None, ToggleFullscreen, Quit };

  // Fraction of full deflection a stick must pass before it counts.
  static constexpr float kStickDeadZone = 0.25f;

  InputRouter();
  ~InputRouter();
  InputRouter(const InputRouter&) = delete;
  InputRouter& operator=(const InputRouter&) = delete;

  // `windowToPixels` scales window coordinates (mouse) to the renderer's output pixels, in
  // which the canvases and `outputSize` are measured.
  Action Handle(const SDL_Event& event, engine::EventSystem& pointers, SDL_FPoint windowToPixels,
                SDL_FPoint outputSize);
  // Writes the held direction; call once a frame, after the events.
  void UpdateHeldDirection();

 private:
  struct PadCloser {
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
  };
  using PadPtr = std::unique_ptr<SDL_GameController, PadCloser>;

  void OpenPad(int deviceIndex);
  void ClosePad(SDL_JoystickID instance);
  // The back key's state after an event that may have changed it.
  Action UpdateBackKey();

  std::vector<PadPtr> pads_;
  PointerIdMap fingers_;
  bool keyBackHeld_ = false;
};

}  // namespace gorvo::app
