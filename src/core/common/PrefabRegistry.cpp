#include "core/common/PrefabRegistry.h"

#include <functional>
#include <map>
#include <utility>

#include "engine/base/SceneContext.h"

namespace gorvo {
namespace {

struct Templates {
  std::map<std::string, engine::Prefab, std::less<>> byPath;
};

std::map<std::string, engine::Prefab, std::less<>>& CurrentTemplates() {
  return engine::SceneContext::Current().Get<Templates>().byPath;
}

}  // namespace

void PrefabRegistry::Register(std::string path, engine::Prefab prefab) {
  CurrentTemplates().insert_or_assign(std::move(path), std::move(prefab));
}

const engine::Prefab* PrefabRegistry::Find(std::string_view path) {
  auto& templates = CurrentTemplates();
  auto it = templates.find(path);
  return it == templates.end() ? nullptr : &it->second;
}

void PrefabRegistry::Clear() { CurrentTemplates().clear(); }

}  // namespace gorvo
