/*
 * Picks the current scene's preferences store: the installed one first, otherwise an in-memory one
 * built on first use.
 */
#include "core/common/GamePrefs.h"

#include <memory>

#include "engine/base/SceneContext.h"
#include "engine/storage/PreferencesStore.h"

namespace gorvo {
namespace {

struct PrefsSlot {
  engine::PreferencesStore* installed = nullptr;
  std::unique_ptr<engine::PreferencesStore> inMemory;  // made when first needed
};

PrefsSlot& CurrentSlot() { return engine::SceneContext::Current().Get<PrefsSlot>(); }

}  // namespace

engine::PreferencesStore& GamePrefs() {
  PrefsSlot& slot = CurrentSlot();
  if (slot.installed) return *slot.installed;
  if (!slot.inMemory)
    slot.inMemory =
        std::make_unique<engine::PreferencesStore>(std::filesystem::path(engine::PreferencesStore::kInMemory));
  return *slot.inMemory;
}

// The slot only borrows `store`, so it must outlive its installation. An in-memory store made
// earlier keeps its contents meanwhile.
void SetGamePrefs(engine::PreferencesStore* store) { CurrentSlot().installed = store; }

}  // namespace gorvo
