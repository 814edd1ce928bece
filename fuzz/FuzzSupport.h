#pragma once

// What every fuzz target shares: the libFuzzer entry points, the check that turns a broken
// promise into a crash (reported by libFuzzer, or by the replay driver under `make test`), and
// a private scratch folder for the loaders that only read files.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace gorvo::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The position of the entry called `name` in `table` (entries with a `name`), or its size.
template <typename Table>
constexpr std::size_t IndexByName(const Table& table, std::string_view name) {
  std::size_t i = 0;
  while (i < std::size(table) && table[i].name != name) ++i;
  return i;
}

// Prints `what` and aborts when `holds` is false.
void Check(bool holds, std::string_view what);

// A folder of this process's own, made on first use and removed at a normal exit.
const std::filesystem::path& ScratchDir();

// Writes `bytes` to ScratchDir()/relativePath (folders made as needed) and returns that path.
std::filesystem::path WriteScratchFile(std::string_view relativePath, std::string_view bytes);

}  // namespace gorvo::fuzz
