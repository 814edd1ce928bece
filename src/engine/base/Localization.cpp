/*
 * Holds the texts of one language at a time; SetLanguage replaces the whole table, and Get returns
 * views into it, so a view must not outlive the next SetLanguage.
 */
#include "engine/base/Localization.h"

#include "engine/base/SceneContext.h"

namespace gorvo::engine {

Localization& Localization::Current() { return SceneContext::Current().Get<Localization>(); }

void Localization::SetLanguage(std::string language, std::map<std::string, std::string, std::less<>> texts) {
  language_ = std::move(language);
  texts_ = std::move(texts);
}

std::string_view Localization::Get(std::string_view key) const {
  auto it = texts_.find(key);
  return it == texts_.end() ? std::string_view{} : std::string_view(it->second);
}

}  // namespace gorvo::engine
