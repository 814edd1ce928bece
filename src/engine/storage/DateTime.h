#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gorvo::engine {

// An instant (microseconds since 1970-01-01T00:00:00Z) plus the zone offset it is shown in.
// The offset only changes how the value is written; arithmetic and ordering use the instant
// (equal instants order by offset, so == also means "same zone").
//
// Text form is ISO 8601: "2026-12-22T21:45:00+01:00", "2026-12-22T20:45:00.250000Z". The
// never-set value Min() (0001-01-01, offset 0) is written without a zone, "0001-01-01T00:00:00",
// and is the only value read without one. Instants are kept within years 1 ... 9999; the first and
// last instant always have offset 0 (so Min().ToLocal() is still Min()).
class DateTime {
 public:
  using Duration = std::chrono::microseconds;

  static constexpr std::int64_t kMinMicros = -62135596800LL * 1000000;      // 0001-01-01T00:00:00Z
  static constexpr std::int64_t kMaxMicros = 253402300800LL * 1000000 - 1;  // 9999-12-31T23:59:59.999999Z
  static constexpr int kMaxOffsetMinutes = 14 * 60;

  constexpr DateTime() = default;  // Min()
  static constexpr DateTime Min() { return DateTime(); }
  // Clamps the instant into the supported years and the offset into +-14:00.
  static DateTime FromUnixMicros(std::int64_t micros, int offsetMinutes = 0);
  static DateTime FromUnixSeconds(std::int64_t seconds, int offsetMinutes = 0);

  static DateTime UtcNow();
  // The current instant in the machine's local zone.
  static DateTime Now();

  // Accepts exactly the text form above (1-9 fractional digits; digits past microseconds are
  // dropped). Anything else, including a zone-less value other than Min(), gives nullopt.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToString() const;

  std::int64_t UnixMicros() const { return micros_; }
  std::int64_t UnixSeconds() const;  // rounded toward the past
  int OffsetMinutes() const { return offsetMinutes_; }
  bool IsMin() const { return micros_ == kMinMicros; }

  DateTime InZone(int offsetMinutes) const { return FromUnixMicros(micros_, offsetMinutes); }
  DateTime ToUtc() const { return InZone(0); }
  // The same instant with the local offset in force at that instant.
  DateTime ToLocal() const;

  friend DateTime operator+(DateTime t, Duration d);
  friend DateTime operator-(DateTime t, Duration d) { return t + (-d); }
  friend Duration operator-(DateTime a, DateTime b) { return Duration(a.micros_ - b.micros_); }
  auto operator<=>(const DateTime&) const = default;

 private:
  constexpr DateTime(std::int64_t micros, int offsetMinutes) : micros_(micros), offsetMinutes_(offsetMinutes) {}

  std::int64_t micros_ = kMinMicros;
  int offsetMinutes_ = 0;
};

// The local midnight that begins the local calendar day of `instant`, moved by `addDays` whole
// calendar days (a day across a daylight-saving change is 23 or 25 hours), in the local offset
// in force at that midnight. Where a midnight does not exist locally, the first instant after it.
DateTime LocalMidnight(const DateTime& instant, int addDays = 0);

// Local offset from UTC, in minutes, at the given instant.
int LocalOffsetMinutes(const DateTime& instant);

// Written as its text form.
void to_json(nlohmann::json& j, const DateTime& t);

}  // namespace gorvo::engine
