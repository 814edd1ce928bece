/*
 * Builds one spdlog logger over a stderr sink and, when a path is given and opens, a rotating file
 * sink, then routes the engine's log lines into it. The constructor sets up the logger first and
 * installs the sink last. The destructor undoes this in reverse, so the engine never calls into a
 * logger that is gone.
 */
#include "app/LogSinks.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <string>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"

namespace gorvo::app {

using engine::Log;
using engine::LogLevel;

namespace {

constexpr std::size_t kFileBytes = 1024 * 1024;
constexpr std::size_t kFilesKept = 3;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
    case LogLevel::Off:
      return spdlog::level::off;
  }
  // Reached only by a value that is none of the enumerators.
  return spdlog::level::info;
}

}  // namespace

LogSinks::LogSinks(const std::filesystem::path& file) {
  std::vector<spdlog::sink_ptr> sinks;
  // The _st sinks take no lock, so lines must not arrive from two threads at once.
  auto console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
  console->set_pattern("[%l] %v");
  sinks.push_back(console);
  std::string fileError;
  if (!file.empty()) {
    std::error_code ec;
    // The error code is not read: if the directory is missing, opening the file below throws and
    // is reported.
    std::filesystem::create_directories(file.parent_path(), ec);
    try {
      auto rotating = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, kFilesKept);
      rotating->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
      sinks.push_back(rotating);
      writesFile_ = true;
    } catch (const spdlog::spdlog_ex& e) {
      fileError = e.what();
    }
  }
  logger_ = std::make_shared<spdlog::logger>("gorvo", sinks.begin(), sinks.end());
  logger_->set_level(spdlog::level::trace);
  // Warnings reach the file at once: they are what a crash report needs.
  logger_->flush_on(spdlog::level::warn);
  spdlog::logger* logger = logger_.get();
  // The line is passed as an argument to "{}", so braces in it are not read as format fields.
  Log::SetSink([logger](LogLevel level, std::string_view line) { logger->log(ToSpdlog(level), "{}", line); });
  // Held back until the sink is installed, so that the warning goes through the new logger.
  if (!fileError.empty()) Log::Warning("log: cannot write {}: {}", file.string(), fileError);
}

LogSinks::~LogSinks() {
  Log::ResetSink();
  logger_->flush();
}

}  // namespace gorvo::app
