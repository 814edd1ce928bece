#include "core/common/PrefabRegistry.h"

#include <functional>
#include <map>
#include <utility>

namespace gorvo {
namespace {

std::map<std::string, engine::Prefab, std::less<>>& Templates() {
  static std::map<std::string, engine::Prefab, std::less<>> templates;
  return templates;
}

}  // namespace

void PrefabRegistry::Register(std::string path, engine::Prefab prefab) {
  Templates().insert_or_assign(std::move(path), std::move(prefab));
}

const engine::Prefab* PrefabRegistry::Find(std::string_view path) {
  auto& templates = Templates();
  auto it = templates.find(path);
  return it == templates.end() ? nullptr : &it->second;
}

void PrefabRegistry::Clear() { Templates().clear(); }

}  // namespace gorvo
