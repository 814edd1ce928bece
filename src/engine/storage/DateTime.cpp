/*
 * Converts instants to ISO 8601 text and back, and finds offsets and midnights in the machine's
 * zone. The factories clamp into the supported range, while Parse rejects what lies outside it. An
 * offset is the minutes added to an instant to get wall time, so ToString adds it before splitting
 * into fields and Parse subtracts it after joining them. Zone lookups ask localtime_r about the
 * instant concerned, so they follow daylight-saving changes.
 */
#include "engine/storage/DateTime.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>

namespace gorvo::engine {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr std::int64_t kMicrosPerMinute = 60 * kMicrosPerSecond;

// Rounds toward minus infinity where C++ division truncates toward zero, taking off one when there
// is a remainder and the signs differ: -1 / 1000000 is 0 in C++ but -1 here. That puts instants
// before 1970 in the right second and day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Reads exactly `count` decimal digits at `pos`.
bool Digits(std::string_view s, size_t pos, size_t count, int& out) {
  if (pos + count > s.size()) return false;
  out = 0;
  for (size_t i = 0; i < count; ++i) {
    char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

std::int64_t TimeT(std::int64_t micros) { return FloorDiv(micros, kMicrosPerSecond); }

int OffsetAt(std::time_t t) {
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  // timegm reads the local broken-down time as if it were UTC: the difference is the offset.
  return static_cast<int>((timegm(&local) - t) / 60);
}

}  // namespace

DateTime DateTime::FromUnixMicros(std::int64_t micros, int offsetMinutes) {
  micros = std::clamp(micros, kMinMicros, kMaxMicros);
  // The two ends keep offset 0 so that their wall time stays inside years 1 ... 9999 and reads back.
  if (micros == kMinMicros || micros == kMaxMicros) offsetMinutes = 0;
  return DateTime(micros, std::clamp(offsetMinutes, -kMaxOffsetMinutes, kMaxOffsetMinutes));
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds, int offsetMinutes) {
  // One second past the last supported one, so an oversized input still arrives out of range and
  // is clamped to the very last microsecond. Clamping before the multiplication keeps the product
  // near 2.5e17, well inside 64 bits.
  constexpr std::int64_t kLimit = kMaxMicros / kMicrosPerSecond + 1;
  return FromUnixMicros(std::clamp(seconds, -kLimit, kLimit) * kMicrosPerSecond, offsetMinutes);
}

DateTime DateTime::UtcNow() {
  auto now = std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now());
  return FromUnixMicros(now.time_since_epoch().count());
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

DateTime DateTime::ToLocal() const { return InZone(LocalOffsetMinutes(*this)); }

std::int64_t DateTime::UnixSeconds() const { return FloorDiv(micros_, kMicrosPerSecond); }

DateTime operator+(DateTime t, DateTime::Duration d) {
  // Saturate instead of overflowing: the result is clamped into the supported years anyway.
  std::int64_t step = std::clamp<std::int64_t>(d.count(), DateTime::kMinMicros - DateTime::kMaxMicros,
                                               DateTime::kMaxMicros - DateTime::kMinMicros);
  return DateTime::FromUnixMicros(t.micros_ + step, t.offsetMinutes_);
}

std::string DateTime::ToString() const {
  using namespace std::chrono;
  std::int64_t wall = micros_ + offsetMinutes_ * kMicrosPerMinute;
  // One microsecond before 1970 gives day -1 and 86399999999 within the day, so 23:59:59.999999 on
  // the day before; truncation would give day 0 and a negative time.
  std::int64_t dayNumber = FloorDiv(wall, 86400 * kMicrosPerSecond);
  std::int64_t inDay = wall - dayNumber * 86400 * kMicrosPerSecond;
  year_month_day date{sys_days{days{dayNumber}}};
  std::int64_t secs = inDay / kMicrosPerSecond;
  std::int64_t fraction = inDay % kMicrosPerSecond;

  std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), secs / 3600,
                                secs / 60 % 60, secs % 60);
  if (fraction != 0) out += fmt::format(".{:06}", fraction);
  if (IsMin() && offsetMinutes_ == 0) return out;
  if (offsetMinutes_ == 0) return out + "Z";
  // The sign is split off first because / and % would each carry it: -90 has to print as -01:30.
  int magnitude = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
  return out + fmt::format("{}{:02}:{:02}", offsetMinutes_ < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
  using namespace std::chrono;
  int y, mo, d, h, mi, sec;
  if (!Digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
      !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi) ||
      s[16] != ':' || !Digits(s, 17, 2, sec))
    return std::nullopt;
  year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // date.ok() knows month lengths and leap years, so February 30 fails here; a seconds field of 60
  // is refused too.
  if (y < 1 || !date.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;

  size_t pos = 19;
  std::int64_t fraction = 0;
  if (pos < s.size() && s[pos] == '.') {
    size_t start = ++pos;
    std::int64_t scale = kMicrosPerSecond;
    for (; pos < s.size() && s[pos] >= '0' && s[pos] <= '9'; ++pos) {
      // The first digit weighs 100000, so ".25" adds 200000 and then 50000. From the seventh digit
      // on the scale is 0 and digits add nothing.
      scale /= 10;
      fraction += (s[pos] - '0') * scale;
    }
    if (pos == start || pos - start > 9) return std::nullopt;
  }

  std::int64_t wall = sys_days{date}.time_since_epoch().count() * 86400 * kMicrosPerSecond +
                      (h * 3600 + mi * 60 + sec) * kMicrosPerSecond + fraction;
  std::string_view zone = s.substr(pos);
  int offset = 0;
  if (zone.empty()) {
    if (wall != kMinMicros) return std::nullopt;
  } else if (zone == "Z") {
    offset = 0;
  } else {
    int oh, om;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !Digits(zone, 1, 2, oh) || zone[3] != ':' ||
        !Digits(zone, 4, 2, om) || om > 59)
      return std::nullopt;
    offset = (oh * 60 + om) * (zone[0] == '-' ? -1 : 1);
    if (offset < -kMaxOffsetMinutes || offset > kMaxOffsetMinutes) return std::nullopt;
  }
  // Wall time runs ahead of UTC by the offset: 21:45 at +01:00 is 20:45Z.
  std::int64_t micros = wall - offset * kMicrosPerMinute;
  if (micros < kMinMicros || micros > kMaxMicros) return std::nullopt;
  return DateTime(micros, offset);
}

int LocalOffsetMinutes(const DateTime& instant) {
  return OffsetAt(static_cast<std::time_t>(TimeT(instant.UnixMicros())));
}

DateTime LocalMidnight(const DateTime& instant, int addDays) {
  std::time_t t = static_cast<std::time_t>(TimeT(instant.UnixMicros()));
  std::tm local{};
  if (!localtime_r(&t, &local)) return instant;
  // May run past the end of the month or below 1; mktime normalises it, so January 31 plus 1
  // becomes February 1.
  local.tm_mday += addDays;
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  local.tm_isdst = -1;  // let mktime pick the offset in force on that day
  std::time_t midnight = std::mktime(&local);
  if (midnight == static_cast<std::time_t>(-1)) return instant;
  // The offset is looked up again at the midnight found, since a clock change may lie between it
  // and `instant`.
  return DateTime::FromUnixSeconds(midnight, OffsetAt(midnight));
}

void to_json(nlohmann::json& j, const DateTime& t) { j = t.ToString(); }

}  // namespace gorvo::engine
