/*
 * Lists the .svg and .png files of the sprites folder once and returns a lookup over that
 * snapshot, so files added later stay unknown to it.
 */
#include "data/SpriteFiles.h"

#include <fmt/format.h>

#include <memory>
#include <set>
#include <string>
#include <system_error>

namespace gorvo {

engine::Result<NameLookup> SpriteFilesOf(const std::filesystem::path& assetsDir) {
  const std::filesystem::path dir = assetsDir / "sprites";
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec))
    return engine::Failure{"sprites: missing folder (expected the art, one .svg or .png file per sprite)"};
  auto names = std::make_shared<std::set<std::string, std::less<>>>();
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& file = it->path();
    if ((file.extension() == ".svg" || file.extension() == ".png") && it->is_regular_file(ec))
      names->insert(file.stem().string());
  }
  // A failure to open or advance ends the loop early, so the partial list is refused here.
  if (ec) return engine::Failure{fmt::format("sprites: cannot list the folder ({})", ec.message())};
  // Copies of the lookup share ownership of the set.
  return NameLookup([names](std::string_view name) { return names->contains(name); });
}

}  // namespace gorvo
