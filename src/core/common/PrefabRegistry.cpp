/*
 * Stores object templates by path in a map held by the current scene's context, so registering,
 * finding and clearing all act on whichever scene is current.
 */
#include "core/common/PrefabRegistry.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/SceneContext.h"

namespace gorvo {
namespace {

// Hashed: the spawn helpers look a template up for every floating number and hit effect.
struct PathHash {
  using is_transparent = void;
  // Hashing a view lets Find search without building a std::string.
  size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};
using TemplateMap = std::unordered_map<std::string, engine::Prefab, PathHash, std::equal_to<>>;

struct Templates {
  TemplateMap byPath;
};

TemplateMap& CurrentTemplates() {
  return engine::SceneContext::Current().Get<Templates>().byPath;
}

}  // namespace

void PrefabRegistry::Register(std::string path, engine::Prefab prefab) {
  CurrentTemplates().insert_or_assign(std::move(path), std::move(prefab));
}

void PrefabRegistry::Register(engine::Prefab prefab) {
  if (!prefab) return;
  // The key is copied out first because the next call moves from `prefab`, and argument order is
  // unspecified.
  std::string path = prefab.key;
  Register(std::move(path), std::move(prefab));
}

const engine::Prefab* PrefabRegistry::Find(std::string_view path) {
  auto& templates = CurrentTemplates();
  auto it = templates.find(path);
  // Map nodes do not move on a rehash, so this pointer survives later registrations; replacing the
  // same path assigns into the object it points at.
  return it == templates.end() ? nullptr : &it->second;
}

engine::Prefab PrefabRegistry::CopyFor(std::string_view path, std::string_view user) {
  if (path.empty()) return {};
  const engine::Prefab* found = Find(path);
  if (!found) engine::Log::Error("template '{}': no template '{}' registered; built without it", user, path);
  return found ? *found : engine::Prefab{};
}

void PrefabRegistry::Clear() { CurrentTemplates().clear(); }

}  // namespace gorvo
