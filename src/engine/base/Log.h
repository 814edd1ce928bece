#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gorvo::engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// The debug log. Lines below the threshold are dropped before formatting. The default sink
// writes to stderr; the front end installs its own (file + console). Every line reaches the
// sink with its control characters escaped (engine/base/Escape.h), its line breaks kept.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void SetSink(Sink sink);
  static void ResetSink();
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  static bool Enabled(LogLevel level) { return level >= Level(); }

  static void Write(LogLevel level, std::string_view line);

  template <typename... Args>
  static void Debug(fmt::format_string<Args...> f, Args&&... args) {
    if (Enabled(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    if (Enabled(LogLevel::Info)) Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> f, Args&&... args) {
    if (Enabled(LogLevel::Warning)) Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    if (Enabled(LogLevel::Error)) Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }
};

std::string_view LogLevelName(LogLevel level);

// Records every line written while it lives (all levels), then restores the previous sink and
// level. Tests use it to check lines such as "Wrong Logic Coin".
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  Log::Sink previousSink_;
  LogLevel previousLevel_;
};

}  // namespace gorvo::engine
