/*
 * Passes log lines at or above a threshold to one replaceable sink, shared by the whole process
 * rather than kept per scene. Sink and threshold sit in function-local statics, so they are ready
 * even when another file logs during static initialisation. LogCapture swaps both and puts them
 * back when destroyed, so nested captures must end in reverse order.
 */
#include "engine/base/Log.h"

#include <cstdio>

#include "engine/base/Escape.h"

namespace gorvo::engine {
namespace {

void StderrSink(LogLevel level, std::string_view line) {
  // A string_view need not end in a null character, so each length is passed along, as the int
  // that %.*s takes.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()), LogLevelName(level).data(),
               static_cast<int>(line.size()), line.data());
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = StderrSink;
  return sink;
}

LogLevel& CurrentLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}

}  // namespace

// Calling an empty std::function throws, so an empty sink selects stderr instead.
void Log::SetSink(Sink sink) { CurrentSink() = sink ? std::move(sink) : Sink(StderrSink); }
void Log::ResetSink() { CurrentSink() = StderrSink; }
void Log::SetLevel(LogLevel level) { CurrentLevel() = level; }
LogLevel Log::Level() { return CurrentLevel(); }

void Log::Write(LogLevel level, std::string_view line) {
  // Off as a threshold drops every real level; the second test drops a line written at Off itself,
  // which 4 < 4 would let through.
  if (level < CurrentLevel() || level == LogLevel::Off) return;
  // Lines quote outside text (keys, names, paths); whatever a call site left raw, no control
  // character reaches a terminal or the log file. A message's own line breaks stay.
  CurrentSink()(level, EscapedLines(line));
}

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Off:
      return "off";
  }
  return "?";
}

LogCapture::LogCapture() : previousSink_(CurrentSink()), previousLevel_(Log::Level()) {
  Log::SetSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
  Log::SetLevel(LogLevel::Debug);
}

LogCapture::~LogCapture() {
  Log::SetSink(std::move(previousSink_));
  Log::SetLevel(previousLevel_);
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  // Counts lines, not occurrences: a line holding the fragment twice adds 1.
  for (const auto& l : lines_) n += l.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace gorvo::engine
