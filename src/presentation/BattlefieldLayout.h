#pragma once

// The battlefield as authored in data/scene.json, in world units: the playable map, where
// enemies appear, where the defences and the player stand, and how the camera frames play and
// menus. The map is portrait: enemies come from the top, the Capital stands near the bottom.

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/data/Result.h"

namespace gorvo::engine {
class JsonReader;
}

namespace gorvo {

// An axis-aligned box by its centre; the loader refuses a size that is not > 0 on both axes.
struct LayoutBox {
  engine::Vec2 center;
  engine::Vec2 size;

  engine::Vec2 Min() const { return center - size * 0.5f; }
  engine::Vec2 Max() const { return center + size * 0.5f; }
  bool Contains(engine::Vec2 point) const;      // borders included
  bool Contains(const LayoutBox& inner) const;  // borders may touch
};

// One framing of the following camera.
struct CameraFraming {
  float camSize = 8.0f;   // orthographic half-height, world units, > 0
  float softZone = 0.2f;  // soft-zone width and height, viewport fractions in [0, 1]
  engine::Vec2 offset;    // added to the tracked player's position, world units
};

struct CameraLayout {
  CameraFraming game;     // during play
  CameraFraming ui;       // while a menu covers the battlefield
  float zoomTime = 0.5f;  // seconds of real time between framings, >= 0
  // The authored canvas rectangle that the canvas fitting frames.
  engine::Vec2 canvasCentre;
  engine::Vec2 renderCanvasSize{720.0f, 1280.0f};  // pixels
  float perUnitSize = 100.0f;                      // canvas pixels per world unit
};

struct BattlefieldLayout {
  static constexpr std::string_view kFile = "data/scene.json";  // under the assets folder

  LayoutBox mapBox;          // the playable map
  engine::Vec2 miniMapSize;  // world size that one mini-map unit stands for
  LayoutBox spawnBox;        // where day enemies appear; inside mapBox, at its top
  engine::Vec2 capital;
  // Ordered lists (index = unlock order, slot number = index + 1), every point inside mapBox;
  // barriers stand in front of (above) the Capital.
  std::vector<engine::Vec2> lstBarrier;
  std::vector<engine::Vec2> lstTrap;
  std::vector<engine::Vec2> lstTowerSlot;
  engine::Vec2 playerStart;
  CameraLayout camera;
};

void ReadJson(engine::JsonReader& r, BattlefieldLayout& layout);

// assetsDir/data/scene.json, checked; on refusal every message names the file and the JSON
// path ("data/scene.json: /spawnBox/size/1: expected a number in (0, 100]"). Never throws.
engine::Result<BattlefieldLayout> LoadBattlefieldLayout(const std::filesystem::path& assetsDir);

}  // namespace gorvo
