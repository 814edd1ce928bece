/*
 * Reads a whole file into memory for the table loaders, checking its kind and size before it opens
 * or allocates.
 */
#include "engine/data/TableLoader.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace gorvo::engine {

Result<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  // Tested before ec, because status() may also set ec for a missing path.
  if (status.type() == std::filesystem::file_type::not_found) return Failure{"missing file"};
  if (ec) return Failure{fmt::format("cannot open ({})", ec.message())};
  if (status.type() != std::filesystem::file_type::regular) return Failure{"not a regular file"};
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return Failure{fmt::format("cannot read its size ({})", ec.message())};
  if (size > maxBytes) return Failure{fmt::format("larger than {} bytes ({} bytes)", maxBytes, size)};

  std::ifstream in(file, std::ios::binary);
  if (!in) return Failure{fmt::format("cannot open ({})", std::strerror(errno))};
  std::string text(static_cast<size_t>(size), '\0');
  // Reads exactly the size measured above: an empty file gives an empty string, and bytes appended
  // since then are left out. Binary mode keeps line ends untranslated, so the count can match.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file that shrank while being read is as unreadable as a missing one.
  if (in.gcount() != static_cast<std::streamsize>(text.size())) return Failure{"read fewer bytes than its size"};
  return text;
}

}  // namespace gorvo::engine
