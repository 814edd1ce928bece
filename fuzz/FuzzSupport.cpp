/*
 * Silences the log, aborts on failed checks and keeps scratch files; a scratch folder or file that
 * cannot be made aborts through the same check.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/base/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Refusals are the expected outcome of most inputs: logging each would be most of the work.
  gorvo::engine::Log::SetLevel(gorvo::engine::LogLevel::Off);
  return 0;
}

namespace gorvo::fuzz {
namespace {

struct Scratch {
  std::filesystem::path dir;

  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gorvo-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards pattern holds the real folder's path.
    Check(::mkdtemp(pattern.data()) != nullptr, "cannot make a scratch folder");
    dir = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

}  // namespace

void Check(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

const std::filesystem::path& ScratchDir() {
  // abort() runs no static destructors, so a failed check leaves this folder and its files on
  // disk.
  static const Scratch scratch;
  return scratch.dir;
}

std::filesystem::path WriteScratchFile(std::string_view relativePath, std::string_view bytes) {
  std::filesystem::path file = ScratchDir() / relativePath;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late write error, such as a full disk, shows in good() below.
  out.close();
  Check(!ec && out.good(), "cannot write a scratch file");
  return file;
}

}  // namespace gorvo::fuzz
