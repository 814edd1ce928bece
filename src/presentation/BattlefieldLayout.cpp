/*
 * Turns the scene's JSON into a BattlefieldLayout in two stages: the ReadJson overloads fill the
 * nested structures field by field, testing values against ranges, and then the outermost overload
 * compares values with one another. That second stage needs the map box, so without a readable one
 * it is skipped as a whole. Problems are reported to the shared reader instead of ending the read,
 * so a single load can name several of them. LoadBattlefieldLayout hands the work to the generic
 * table loader.
 */
#include "presentation/BattlefieldLayout.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "data/TableReading.h"
#include "engine/data/JsonReader.h"
#include "engine/data/TableLoader.h"

namespace gorvo {
namespace {

using engine::JsonReader;
using engine::Vec2;

// Shared ceiling for both axes of renderCanvasSize and for perUnitSize.
constexpr double kMaxCanvasPixels = 16384;

// Points are [x, y] arrays.
bool ReadPoint(JsonReader& r, std::string_view key, Vec2& out, const engine::Rule& rule = range::Position()) {
  // Read into a temporary so that a failed read leaves out, and any default it carries, as it was.
  std::array<float, 2> xy{};
  if (!r.Required(key, xy, rule)) return false;
  out = {xy[0], xy[1]};
  return true;
}

bool ReadPoints(JsonReader& r, std::string_view key, std::vector<Vec2>& out) {
  std::vector<std::array<float, 2>> points;
  if (!r.Required(key, points, range::Position())) return false;
  // Cleared only after a successful read, so a refused list keeps the old points and a good one
  // replaces them instead of adding to them.
  out.clear();
  for (const auto& xy : points) out.push_back({xy[0], xy[1]});
  return true;
}

std::string Describe(const LayoutBox& box) {
  return fmt::format("x {}..{}, y {}..{}", box.Min().x, box.Max().x, box.Min().y, box.Max().y);
}

void CheckInside(JsonReader& r, std::string_view key, Vec2 point, const LayoutBox& map) {
  if (!map.Contains(point)) r.ExpectedAt(key, fmt::format("a point inside mapBox ({})", Describe(map)));
}

void CheckAllInside(JsonReader& r, std::string_view key, const std::vector<Vec2>& points, const LayoutBox& map) {
  // Goes through the whole list instead of stopping at the first stray point, and names each by
  // its index.
  for (size_t i = 0; i < points.size(); ++i)
    if (!map.Contains(points[i]))
      r.ExpectedAt(key, fmt::format("points inside mapBox ({}); entry {} at ({}, {}) is outside", Describe(map), i,
                                    points[i].x, points[i].y));
}

}  // namespace

bool LayoutBox::Contains(Vec2 p) const {
  const Vec2 lo = Min();
  const Vec2 hi = Max();
  // With center (0, 0) and size (10, 20) the box spans -5..5 by -10..10, so (5, 10) still counts
  // as inside.
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

// Two opposite corners are enough because both boxes are axis-aligned.
bool LayoutBox::Contains(const LayoutBox& inner) const { return Contains(inner.Min()) && Contains(inner.Max()); }

void ReadJson(JsonReader& r, LayoutBox& box) {
  ReadPoint(r, "center", box.center);
  ReadPoint(r, "size", box.size, range::Length());
}

void ReadJson(JsonReader& r, CameraFraming& framing) {
  r.Required("camSize", framing.camSize, range::Length());
  r.Required("softZone", framing.softZone, engine::Between(0, 1));
  ReadPoint(r, "offset", framing.offset);
}

void ReadJson(JsonReader& r, CameraLayout& camera) {
  r.Required("game", camera.game);
  r.Required("ui", camera.ui);
  r.Required("zoomTime", camera.zoomTime, range::SecondsOrNone());
  ReadPoint(r, "canvasCentre", camera.canvasCentre);
  ReadPoint(r, "renderCanvasSize", camera.renderCanvasSize, engine::AboveUpTo(0, kMaxCanvasPixels));
  // Read with Field rather than Required, so the default in CameraLayout stands when the key is
  // absent.
  r.Field("perUnitSize", camera.perUnitSize, engine::AboveUpTo(0, kMaxCanvasPixels));
}

// A barrier level with the Capital is refused too: with the Capital at y = -6, a barrier at -6 is
// reported and one at -5.5 passes.
void ReadJson(JsonReader& r, BattlefieldLayout& layout) {
  const bool haveMap = r.Required("mapBox", layout.mapBox);
  ReadPoint(r, "miniMapSize", layout.miniMapSize, range::Length());
  const bool haveSpawn = r.Required("spawnBox", layout.spawnBox);
  const bool haveCapital = ReadPoint(r, "capital", layout.capital);
  const bool haveBarriers = ReadPoints(r, "lstBarrier", layout.lstBarrier);
  const bool haveTraps = ReadPoints(r, "lstTrap", layout.lstTrap);
  const bool haveSlots = ReadPoints(r, "lstTowerSlot", layout.lstTowerSlot);
  const bool havePlayer = ReadPoint(r, "playerStart", layout.playerStart);
  r.Required("camera", layout.camera);

  // Placement rules, checked only against values that read cleanly.
  if (!haveMap) return;
  const LayoutBox& map = layout.mapBox;
  if (haveSpawn && !map.Contains(layout.spawnBox))
    r.ExpectedAt("spawnBox",
                 fmt::format("a box inside mapBox ({}), found {}", Describe(map), Describe(layout.spawnBox)));
  if (haveCapital) CheckInside(r, "capital", layout.capital, map);
  if (havePlayer) CheckInside(r, "playerStart", layout.playerStart, map);
  if (haveBarriers) CheckAllInside(r, "lstBarrier", layout.lstBarrier, map);
  if (haveTraps) CheckAllInside(r, "lstTrap", layout.lstTrap, map);
  if (haveSlots) CheckAllInside(r, "lstTowerSlot", layout.lstTowerSlot, map);
  // Enemies measure their reach against the highest barrier or, with none standing, the Capital.
  if (haveBarriers && haveCapital)
    for (size_t i = 0; i < layout.lstBarrier.size(); ++i)
      if (layout.lstBarrier[i].y <= layout.capital.y)
        r.ExpectedAt("lstBarrier", fmt::format("points in front of the Capital (y > {}); entry {} is at y = {}",
                                               layout.capital.y, i, layout.lstBarrier[i].y));
}

engine::Result<BattlefieldLayout> LoadBattlefieldLayout(const std::filesystem::path& assetsDir) {
  return engine::LoadJsonTable<BattlefieldLayout>(assetsDir, BattlefieldLayout::kFile);
}

}  // namespace gorvo
