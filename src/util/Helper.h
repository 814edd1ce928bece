#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Vector.h"
#include "util/WeightedRandomBag.h"

// Helper is a namespace rather than a static class so that its families can live in the files
// of their own subsystems (the weighted draws beside this file, the spawn family with the pools)
// while every call still reads Helper::Name.
namespace gorvo::Helper {

// Angles are degrees; the conversions use engine::kDegToRad and engine::kRadToDeg, whose
// exact values the hundredths truncation below depends on.

// Draw order of something standing at `pos`: -1000 * y truncated toward zero, so lower on
// screen draws in front.
int GetSorting(engine::Vec3 pos);

// Bearing of `dir` from its z axis towards its x axis, in [0, 360), truncated to hundredths.
float getAngle(engine::Vec3 dir);
// Counter-clockwise angle of (dir.x, dir.y) from +x, in [0, 360], truncated to hundredths.
float Get2DAngle(engine::Vec3 dir);
// `angle` brought into [-180, 180] by whole turns.
float Get180Anlge(float angle);

engine::Vec3 GetDirectionFromAngle(float angle);  // (cos, sin, 0)
float Cos(float angle);
float Sin(float angle);
// startPos moved by `distance` along `angle` in the xy plane; z is kept.
engine::Vec3 GetPositionFromAngle(engine::Vec3 startPos, float angle, float distance);

// Countdown text: "mm:ss" under an hour, else "hh:mm:ss" with hours the hours-of-day part
// (00 to 23); empty for a negative count.
std::string ConvertTimer(int second);
// English ordinal ("1st", "12th", "22nd"); zero and negatives stay plain numbers.
std::string ConvertNumberToOrdinal(int number);
// The current language's text for `key`, or `key` itself when there is none.
std::string GetTranslation(std::string_view key);

// Counters never wrap: a sum or a conversion beyond the int range stops at its end.
int SaturatingAdd(int total, int amount);
int SaturatingInt(double value);

// How stacked upgrades grow: the sum of (i / 5 + 1), integer division, for i = first ...
// first + count - 1, so each block of five adds one step more per upgrade than the last. In
// closed form, so a hostile count cannot stall it; 0 for count <= 0.
double UpgradeSteps(std::int64_t first, std::int64_t count);

}  // namespace gorvo::Helper
