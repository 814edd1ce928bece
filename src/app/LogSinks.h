#pragma once

#include <filesystem>
#include <memory>

namespace spdlog {
class logger;
}

namespace gorvo::app {

// Sends the engine's log to stderr and to a log file (rotated at 1 MiB, three files kept)
// through spdlog, installed as the engine Log's sink while this lives. The file's directory is
// created when missing; a file that cannot be opened is reported and stderr goes on alone.
// The engine's level filters lines before they get here.
class LogSinks {
 public:
  explicit LogSinks(const std::filesystem::path& file);  // empty: stderr only
  ~LogSinks();
  LogSinks(const LogSinks&) = delete;
  LogSinks& operator=(const LogSinks&) = delete;

  bool writesFile() const { return writesFile_; }

 private:
  std::shared_ptr<spdlog::logger> logger_;
  bool writesFile_ = false;
};

}  // namespace gorvo::app
