// The normal build's main for a fuzz target: feeds it every file of the folders (or files)
// given, as libFuzzer would, so the seeds and every input that once crashed run under
// `make test` without clang. A folder that does not exist holds nothing (a target with no
// crashers has no crash folder); no input at all is an error. An empty file is passed as no
// bytes at all (a null pointer, as in a default string_view), which libFuzzer never does.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "FuzzSupport.h"

namespace {

std::vector<std::filesystem::path> InputsIn(const std::filesystem::path& where) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  if (std::filesystem::is_regular_file(where, ec)) return {where};
  for (std::filesystem::recursive_directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    for (const std::filesystem::path& file : InputsIn(argv[i])) {
      std::ifstream in(file, std::ios::binary);
      std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (!in.is_open() || in.bad()) {
        std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
        return 1;
      }
      // Named first, so a crash below is seen with its input.
      std::printf("%s\n", file.c_str());
      std::fflush(stdout);
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
      ++replayed;
    }
  }
  std::printf("replayed %d inputs\n", replayed);
  if (replayed == 0) std::fprintf(stderr, "no input found in the folders given\n");
  return replayed > 0 ? 0 : 1;
}
