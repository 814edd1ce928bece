// Writes the hostile save-record cases of the tests, aimed at one integer field, as seed
// files: hostile-<n>.json in the folder given.
//   gorvo_fuzz_hostile_seeds <folder> <field>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "../tests/core/records/HostileRecordCases.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <folder> <field>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  int n = 0;
  for (const auto& c : gorvo::testing::HostileRecordCases(argv[2])) {
    const std::filesystem::path file = folder / ("hostile-" + std::to_string(++n) + ".json");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(c.text.data(), static_cast<std::streamsize>(c.text.size()));
    if (!out) {
      std::fprintf(stderr, "%s: cannot be written\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
