/*
 * Keeps the current scene in one static pointer; each Scope saves the pointer it replaces, null
 * included, and restores it.
 */
#include "core/common/ActiveScene.h"

namespace gorvo {
namespace {

engine::Scene*& Current() {
  static engine::Scene* scene = nullptr;
  return scene;
}

}  // namespace

engine::Scene* ActiveScene::Get() { return Current(); }

ActiveScene::Scope::Scope(engine::Scene& scene) : previous_(Current()) { Current() = &scene; }

ActiveScene::Scope::~Scope() { Current() = previous_; }

}  // namespace gorvo
