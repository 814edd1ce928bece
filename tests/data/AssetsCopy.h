#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"
#include "engine/storage/ScratchDirectory.h"

namespace gorvo::testing {

// A scratch copy of the authored assets (the folders given, by default all of them) in which a
// data table can be edited and any file or folder removed.
class AssetsCopy {
 public:
  static std::filesystem::path Authored() { return GORVO_SOURCE_DIR "/assets"; }

  explicit AssetsCopy(std::initializer_list<const char*> folders = {"data", "sounds", "sprites"}) {
    for (const char* folder : folders)
      std::filesystem::copy(Authored() / folder, dir_ / folder, std::filesystem::copy_options::recursive);
  }

  // Rewrites data/`table` with `edit` applied to its JSON.
  void Edit(std::string_view table, const std::function<void(engine::Json&)>& edit) const {
    const std::string file = "data/" + std::string(table);
    engine::Json doc = engine::Json::parse(engine::testing::ScratchDirectory::Read(dir_ / file));
    edit(doc);
    dir_.Write(file, doc.dump(2));
  }
  void Remove(std::string_view relative) const { std::filesystem::remove_all(dir_ / relative); }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  engine::testing::ScratchDirectory dir_;
};

// The lines of a loader's message, one refusal each.
inline std::vector<std::string> Lines(const std::string& message) {
  std::vector<std::string> lines;
  std::istringstream in(message);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Whether one line of `message` starts with `start`.
inline bool HasLineStarting(const std::string& message, std::string_view start) {
  for (const std::string& line : Lines(message))
    if (line.starts_with(start)) return true;
  return false;
}

}  // namespace gorvo::testing
