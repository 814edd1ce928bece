/*
 * Handle takes SDL events one at a time and either passes them on as pointer events, updates the
 * back key, or returns an action for the caller to carry out. Directions work differently:
 * UpdateHeldDirection polls the keyboard and the open gamepads once a frame. Both paths share
 * pads_, which follows the device added and removed events. The back key merges keyBackHeld_ with
 * the pads' buttons, so every event that could change either one goes through UpdateBackKey.
 */
#include "app/InputRouter.h"

#include "engine/base/Log.h"
#include "engine/ui/DeviceInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/VirtualStick.h"

namespace gorvo::app {

using engine::Input;
using engine::Log;
using engine::Vec2;

namespace {

constexpr int kMouseId = 0;

bool IsBackKey(SDL_Scancode key) { return key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK; }

// Scales the raw range -32768 to 32767 to about -1 to 1; the lowest value lands just past -1.
float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  return static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
}

}  // namespace

InputRouter::InputRouter() { pads_.reserve(4); }

InputRouter::~InputRouter() {
  // The next scene must not see a direction or a back key that nobody can release.
  Input().SetHeldDirection({});
  Input().SetBackKeyHeld(false);
}

// Takes a device index, as the added event carries, while ClosePad takes an instance id, as the
// removed event carries. Only the instance id stays with a pad while it is connected, so that is
// what pads are compared by.
void InputRouter::OpenPad(int deviceIndex) {
  PadPtr pad(SDL_GameControllerOpen(deviceIndex));
  if (!pad) {
    Log::Warning("gamepad: cannot open device {}: {}", deviceIndex, SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get()));
  // SDL counts the opens of a controller. On a duplicate, returning here lets `pad` close its
  // extra reference, and the entry in pads_ stays open.
  for (const PadPtr& open : pads_)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open.get())) == id) return;  // already open
  const char* name = SDL_GameControllerName(pad.get());
  Log::Info("gamepad: {} connected", name ? name : "unnamed");
  pads_.push_back(std::move(pad));
}

void InputRouter::ClosePad(SDL_JoystickID instance) {
  std::erase_if(pads_, [instance](const PadPtr& pad) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get())) == instance;
  });
  Log::Info("gamepad: disconnected");
}

// Works out whether any source holds the back key and compares that with the state the engine had
// before. Only a change from up to down is a press: pressing a pad's Back while Escape is already
// held does nothing new. Quit is returned for a press with no onBackKey listener.
InputRouter::Action InputRouter::UpdateBackKey() {
  bool held = keyBackHeld_;
  for (const PadPtr& pad : pads_) held = held || SDL_GameControllerGetButton(pad.get(), SDL_CONTROLLER_BUTTON_BACK);
  // A phone's back key leaves an app that does not handle it; so does Escape here.
  const bool unhandledPress = held && !Input().backKeyHeld() && Input().onBackKey.count() == 0;
  // Written after the comparison above, which needs the previous state, and before returning, so
  // that the next call sees this one as the past.
  Input().SetBackKeyHeld(held);
  return unhandledPress ? Action::Quit : Action::None;
}

InputRouter::Action InputRouter::Handle(const SDL_Event& e, engine::EventSystem& pointers, SDL_FPoint windowToPixels,
                                        SDL_FPoint outputSize) {
  // Mouse positions come in window units. With a scale of 2, a click at (100, 50) becomes pixel
  // (200, 100).
  const auto mouseAt = [&](int x, int y) {
    return Vec2{static_cast<float>(x) * windowToPixels.x, static_cast<float>(y) * windowToPixels.y};
  };
  // SDL gives finger positions as fractions of the window, so x = 0.5 on an output 1280 wide is
  // pixel 640.
  const auto fingerAt = [&](float x, float y) { return Vec2{x * outputSize.x, y * outputSize.y}; };
  // Only a touch screen points at the window; a touchpad's fingers move the mouse instead.
  const auto onScreen = [](SDL_TouchID device) { return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT; };

  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      const SDL_Keycode key = e.key.keysym.sym;
      const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
      // Key repeats are skipped, or holding F11 would keep switching the window back and forth.
      if (down && e.key.repeat == 0 && (key == SDLK_F11 || (enter && (e.key.keysym.mod & KMOD_ALT) != 0)))
        return Action::ToggleFullscreen;
      if (IsBackKey(e.key.keysym.scancode)) {
        // Repeated key-downs are harmless here, since UpdateBackKey sees no change while the key
        // stays held.
        keyBackHeld_ = down;
        return UpdateBackKey();
      }
      return Action::None;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // The event only says when to look; the button's state is read from the pads in pads_.
      return e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK ? UpdateBackKey() : Action::None;
    case SDL_CONTROLLERDEVICEADDED:
      OpenPad(e.cdevice.which);
      return Action::None;
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(e.cdevice.which);
      // A pad unplugged with Back held may send no release, so the state is worked out again
      // without it.
      return UpdateBackKey();

    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report touches as mouse events under SDL_TOUCH_MOUSEID. They are skipped in
      // all three mouse cases, or one finger would act as two pointers.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointers.PointerDown(kMouseId, mouseAt(e.button.x, e.button.y));
      return Action::None;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) pointers.PointerMove(kMouseId, mouseAt(e.motion.x, e.motion.y));
      return Action::None;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointers.PointerUp(kMouseId, mouseAt(e.button.x, e.button.y));
      return Action::None;

    case SDL_FINGERDOWN:
      if (onScreen(e.tfinger.touchId)) {
        const int id = fingers_.Acquire(e.tfinger.touchId, e.tfinger.fingerId);
        // With ten fingers already down the id is -1 and the touch is ignored. Its later motion
        // and up find no id either, so no pointer sees half a gesture.
        if (id >= 0) pointers.PointerDown(id, fingerAt(e.tfinger.x, e.tfinger.y));
      }
      return Action::None;
    case SDL_FINGERMOTION:
      // No onScreen check is needed: a touchpad's fingers were never given an id, so Find returns
      // -1 for them.
      if (const int id = fingers_.Find(e.tfinger.touchId, e.tfinger.fingerId); id >= 0)
        pointers.PointerMove(id, fingerAt(e.tfinger.x, e.tfinger.y));
      return Action::None;
    case SDL_FINGERUP:
      if (const int id = fingers_.Release(e.tfinger.touchId, e.tfinger.fingerId); id >= 0)
        pointers.PointerUp(id, fingerAt(e.tfinger.x, e.tfinger.y));
      return Action::None;

    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Ups that happen elsewhere never come back to us.
        pointers.ReleaseAll();
        fingers_.Clear();
        keyBackHeld_ = false;
        return UpdateBackKey();
      }
      return Action::None;
    default:
      return Action::None;
  }
}

void InputRouter::UpdateHeldDirection() {
  // SDL refreshes this array as it pumps events, hence the call after the frame's events.
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  bool left = keys[SDL_SCANCODE_A] || keys[SDL_SCANCODE_LEFT];
  bool right = keys[SDL_SCANCODE_D] || keys[SDL_SCANCODE_RIGHT];
  bool down = keys[SDL_SCANCODE_S] || keys[SDL_SCANCODE_DOWN];
  bool up = keys[SDL_SCANCODE_W] || keys[SDL_SCANCODE_UP];
  Vec2 sticks{};
  for (const PadPtr& pad : pads_) {
    SDL_GameController* p = pad.get();
    // D-pads feed the same four flags as the keys, so D and d-pad right together count once, not
    // twice.
    left = left || SDL_GameControllerGetButton(p, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    right = right || SDL_GameControllerGetButton(p, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    down = down || SDL_GameControllerGetButton(p, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    up = up || SDL_GameControllerGetButton(p, SDL_CONTROLLER_BUTTON_DPAD_UP);
    // SDL's stick y grows downwards.
    sticks += engine::StickFromAxes({Axis(p, SDL_CONTROLLER_AXIS_LEFTX), -Axis(p, SDL_CONTROLLER_AXIS_LEFTY)},
                                    kStickDeadZone);
  }
  // Held together, the sources add up; DeviceInput keeps the sum within length 1.
  Input().SetHeldDirection(engine::StickFromKeys(left, right, down, up) + sticks);
}

}  // namespace gorvo::app
