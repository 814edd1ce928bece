/*
 * Binds the core library's asset check and scenario listing to the process's standard output and
 * error streams.
 */
#include "app/CheckAssets.h"

#include <iostream>

#include "core/CheckGameAssets.h"

namespace gorvo::app {

int CheckAssets(const std::filesystem::path& assetsDir) { return CheckGameAssets(assetsDir, std::cout, std::cerr); }

int ListScenarios(const std::filesystem::path& assetsDir) {
  // Unqualified, the name would find this one-argument function and not compile.
  return gorvo::ListScenarios(assetsDir, std::cout, std::cerr);
}

}  // namespace gorvo::app
