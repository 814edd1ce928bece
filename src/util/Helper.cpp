/*
 * Stateless helpers for angles, display text and counters that stop at the int limits. Both
 * direction-to-angle functions go through Bearing, so they share its truncation, and the position
 * helpers build on Cos and Sin. The upgrade sum is the difference of two closed-form prefix sums,
 * so its cost does not grow with the count.
 */
#include "util/Helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/Localization.h"

namespace gorvo::Helper {
namespace {

constexpr float kFullTurn = 360.0f;

// atan2 turned into a compass-like bearing in [0, 360), truncated to hundredths.
float Bearing(float y, float x) {
  // fmod keeps the sign of its first argument, so a full turn is added first: 90 - atan2 can be as
  // low as -90. For y = 0, x = -1 it gives -180 + 90 + 360 = 270.
  const float a = std::fmod(std::atan2(y, x) * -engine::kRadToDeg + 90.0f + kFullTurn, kFullTurn);
  return static_cast<float>(static_cast<int>(a * 100.0f)) / 100.0f;
}

}  // namespace

int GetSorting(engine::Vec3 pos) { return static_cast<int>(pos.y * -1000.0f); }

float getAngle(engine::Vec3 dir) { return Bearing(dir.z, dir.x); }

float Get2DAngle(engine::Vec3 dir) {
  // Undoes the compass turn: (0, 1) has bearing 0 and gives 90, while (-1, 0) has bearing 270 and
  // gives -180, which the loop lifts to 180.
  float r = 90.0f - Bearing(dir.y, dir.x);
  while (r < 0.0f) r += kFullTurn;
  while (r > kFullTurn) r -= kFullTurn;
  return r;
}

float Get180Anlge(float angle) {
  // Far-off angles are first reduced exactly; stepping by 360 would stall once 360 is below
  // the float spacing (and never ends for infinities).
  if (std::fabs(angle) > 2.0f * kFullTurn) angle = std::fmod(angle, kFullTurn);
  while (angle > 180.0f) angle -= kFullTurn;
  while (angle < -180.0f) angle += kFullTurn;
  return angle;
}

engine::Vec3 GetDirectionFromAngle(float angle) { return {Cos(angle), Sin(angle), 0.0f}; }

float Cos(float angle) { return std::cos(angle * engine::kDegToRad); }

float Sin(float angle) { return std::sin(angle * engine::kDegToRad); }

engine::Vec3 GetPositionFromAngle(engine::Vec3 startPos, float angle, float distance) {
  return {startPos.x + Cos(angle) * distance, startPos.y + Sin(angle) * distance, startPos.z};
}

std::string ConvertTimer(int second) {
  if (second < 0) return {};
  const int seconds = second % 60;
  const int minutes = second / 60 % 60;
  if (second < 3600) return fmt::format("{:02}:{:02}", minutes, seconds);
  // Whole days drop out: 90000 seconds is 25 hours and reads "01:00:00".
  const int hours = second / 3600 % 24;
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string ConvertNumberToOrdinal(int number) {
  std::string text = std::to_string(number);
  if (number <= 0) return text;
  const int lastDigit = number % 10;
  // A tens digit of 1 takes "th" whatever follows, so 112 gives "112th" but 122 gives "122nd".
  if (number / 10 % 10 == 1 || lastDigit < 1 || lastDigit > 3) return text + "th";
  static constexpr const char* kSuffix[] = {"", "st", "nd", "rd"};
  return text + kSuffix[lastDigit];
}

std::string GetTranslation(std::string_view key) {
  const std::string_view text = engine::Localization::Current().Get(key);
  return std::string(text.empty() ? key : text);
}

int SaturatingAdd(int total, int amount) {
  // The sum is formed in 64 bits, where two ints cannot overflow, and only then clamped.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} + amount, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

int SaturatingInt(double value) {
  // NaN would pass through clamp unchanged, and converting it to int is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

namespace {

// The sum of (i / 5 + 1) for i = 0 ... m - 1: with m = 5q + r, the quotients add up to
// 5 q (q - 1) / 2 + r q.
double StepsBelow(std::int64_t m) {
  if (m <= 0) return 0.0;
  const std::int64_t q = m / 5;
  const std::int64_t r = m % 5;
  // m supplies the + 1 of each term. For m = 7, q = 1 and r = 2, so 7 + 0 + 2 = 9, which is
  // 1+1+1+1+1+2+2.
  return static_cast<double>(m + 5 * q * (q - 1) / 2 + r * q);
}

}  // namespace

double UpgradeSteps(std::int64_t first, std::int64_t count) {
  if (count <= 0) return 0.0;
  // For first = 3 and count = 4 this is 9 - 3 = 6, the terms 1+1+2+2.
  return StepsBelow(first + count) - StepsBelow(first);
}

}  // namespace gorvo::Helper
