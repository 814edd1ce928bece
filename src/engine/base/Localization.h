#pragma once

#include <map>
#include <string>
#include <string_view>

namespace gorvo::engine {

// Key -> text for the current language. Missing keys give an empty text; callers that want a
// visible fallback (Helper::GetTranslation) use the key itself.
class Localization {
 public:
  // The current scene's (SceneContext::Current).
  static Localization& Current();

  void SetLanguage(std::string language, std::map<std::string, std::string, std::less<>> texts);
  const std::string& language() const { return language_; }
  std::string_view Get(std::string_view key) const;
  bool Has(std::string_view key) const { return texts_.find(key) != texts_.end(); }
  size_t size() const { return texts_.size(); }

 private:
  std::string language_;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace gorvo::engine
