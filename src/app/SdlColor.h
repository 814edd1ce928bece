/*
 * Turns engine float colours into SDL's 8-bit ones, clamping to 0..1, then rounding: 0.5 becomes
 * 128.
 */
#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Color.h"

namespace gorvo::app {

inline Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

inline SDL_Color ToSdl(engine::Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace gorvo::app
