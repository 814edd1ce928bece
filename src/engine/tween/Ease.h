/*
 * Evaluates one of the named easing curves at a progress t and gives authored data a name for
 * each. EvaluateEase clamps t before its switch, so the formulas there and the helpers in
 * ease_detail need no range checks of their own. InOut builds the in-out shapes other than the
 * sine out of an ease-in, and several ease-outs are the ease-in turned around as 1 - in(1 - t).
 */
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/base/Enum.h"

namespace gorvo::engine {

// Standard easing functions of a progress t in [0, 1]. Every one maps 0 to 0 and 1 to 1;
// Back and Elastic overshoot in between.
// clang-format off
enum class Ease : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  // InOutBounce has to stay last: the size check on the name table counts up to it.
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Authored data names easings by member name ("OutQuad").
// clang-format off
template <>
struct EnumInfo<Ease> {
  // The assertion below compares row counts only, so keep each name beside its own member.
  static constexpr std::array<EnumMember<Ease>, 31> members{{
      {Ease::Linear, "Linear"},
      {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
      {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
      {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
      {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
      {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"},
      {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"},
      {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"},
      {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
      {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
      {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
  }};
  // clang-format on
  static_assert(members.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1, "one row per Ease member");
};

namespace ease_detail {

constexpr float kPi = 3.14159265f;
constexpr float kBack = 1.70158f;  // about 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;
// Gives the sine a period of 0.3 in t: the elastic formulas use 10t, and 10 x 0.3 x 2pi/3 is one
// full turn.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

inline float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Mirrors an ease-in curve into the in-out shape.
template <typename In>
float InOut(float t, In in) {
  // At t = 0.75 a square ease gives 1 - in(0.5) x 0.5 = 0.875. The halves meet at 0.5 because
  // in(1) is 1.
  return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

inline float Power(float t, int n) {
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}

// Doubles with every tenth of the range, from 2^-10 at t = 0 to 1 at t = 1.
inline float InExpo(float t) { return std::exp2(10.0f * t - 10.0f); }
// t must stay within 1 or the root is NaN; the clamp in EvaluateEase and the arguments InOut
// passes see to that.
inline float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }

}  // namespace ease_detail

// Inline: every tween step evaluates one; as a call it cost a sixth of a move tween's step.
[[gnu::always_inline]] inline float EvaluateEase(Ease ease, float t) {
  using namespace ease_detail;
  // Exact ends for every curve (Expo and Elastic only approach them), and no extrapolation.
  if (!(t > 0.0f)) return 0.0f;
  // The negated test above also catches NaN, so a NaN progress reads 0.
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return 0.5f - 0.5f * std::cos(t * kPi);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return InOut(t, [](float x) { return x * x; });
    case Ease::InCubic:
      return Power(t, 3);
    case Ease::OutCubic:
      return 1.0f - Power(1.0f - t, 3);
    case Ease::InOutCubic:
      return InOut(t, [](float x) { return Power(x, 3); });
    case Ease::InQuart:
      return Power(t, 4);
    case Ease::OutQuart:
      return 1.0f - Power(1.0f - t, 4);
    case Ease::InOutQuart:
      return InOut(t, [](float x) { return Power(x, 4); });
    case Ease::InQuint:
      return Power(t, 5);
    case Ease::OutQuint:
      return 1.0f - Power(1.0f - t, 5);
    case Ease::InOutQuint:
      return InOut(t, [](float x) { return Power(x, 5); });
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return 1.0f - InExpo(1.0f - t);
    case Ease::InOutExpo:
      return InOut(t, InExpo);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return 1.0f - InCirc(1.0f - t);
    case Ease::InOutCirc:
      return InOut(t, InCirc);
    case Ease::InBack:
      // Negative until t reaches kBack / (kBack + 1), about 0.63: the pull back before the move.
      return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
      // u runs from -1 to 0; the next line is 1 - InBack(1 - t) multiplied out.
      const float u = t - 1.0f;
      return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
    }
    case Ease::InOutBack:
      return InOut(t, [](float x) { return x * x * ((kBackInOut + 1.0f) * x - kBackInOut); });
    case Ease::InElastic:
      return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
    case Ease::OutElastic:
      return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
    case Ease::InOutElastic:
      // At x = 1 the phase is (10 - 11.125) x 2pi / 4.5 = -pi / 2, so the curve reaches 1 there
      // and the two halves join.
      return InOut(
          t, [](float x) { return -std::exp2(10.0f * x - 10.0f) * std::sin((10.0f * x - 11.125f) * kElasticInOut); });
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
  }
  // Reached only by a value that is no Ease member, which then eases linearly.
  return t;
}

}  // namespace gorvo::engine
