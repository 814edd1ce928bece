/*
 * Makes arbitrary bytes printable by replacing control characters, reordering marks and malformed
 * UTF-8 with visible escapes. The public functions share AppendEscaped, which decodes one code
 * point at a time and either copies or escapes it. They differ in what they keep: EscapedLines
 * preserves line breaks, and Quoted also escapes quotes and backslashes.
 */
#include "engine/base/Escape.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace gorvo::engine {
namespace {

struct Decoded {
  char32_t point;
  size_t length;
};

// The code point at the start of `text`, or nullopt when its first byte does not start a
// well-formed UTF-8 sequence (overlong forms, surrogates and values past U+10FFFF included).
std::optional<Decoded> DecodeUtf8(std::string_view text) {
  // Plain char may be signed, which would make bytes from 0x80 up negative and break the
  // comparisons. The text must not be empty, as the caller's loop ensures.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return Decoded{lead, 1};
  size_t length = 0;
  char32_t point = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, point = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, point = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, point = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    point = (point << 6) | (byte(i) & 0x3F);
  }
  // `least` is the smallest value that needs this many bytes: C0 AF decodes to 0x2F, below 0x80,
  // and is refused as overlong.
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
  return Decoded{point, length};
}

// Characters that move the cursor, start a terminal sequence, break a line or reorder text.
bool NeedsEscape(char32_t c) {
  static constexpr std::array<char32_t, 5> kSingles{0x7F, 0x061C, 0x200E, 0x200F, 0x2028};
  return c < 0x20 || (c >= 0x80 && c <= 0x9F) || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || std::find(kSingles.begin(), kSingles.end(), c) != kSingles.end();
}

void AppendEscaped(std::string& out, std::string_view text, bool quoting) {
  out.reserve(out.size() + text.size());
  while (!text.empty()) {
    std::optional<Decoded> d = DecodeUtf8(text);
    if (!d) {
      out += fmt::format("\\x{:02X}", static_cast<unsigned char>(text.front()));
      // Skips one byte only, so decoding picks up again at the next: E2 41 comes out as \xE2
      // followed by A.
      text.remove_prefix(1);
      continue;
    }
    const char32_t c = d->point;
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (NeedsEscape(c)) {
      // Four digits are enough, since the highest point NeedsEscape accepts is 0x2069.
      out += fmt::format("\\u{:04X}", static_cast<std::uint32_t>(c));
    } else if (quoting && (c == '"' || c == '\\')) {
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out.append(text.substr(0, d->length));
    }
    text.remove_prefix(d->length);
  }
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string out;
  AppendEscaped(out, text, false);
  return out;
}

std::string EscapedLines(std::string_view text) {
  std::string out;
  // The <= gives the empty piece after a final newline its turn, so "a\n" keeps its break. Empty
  // input runs once and adds nothing.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    if (start > 0) out += '\n';
    AppendEscaped(out, text.substr(start, end - start), false);
    start = end + 1;
  }
  return out;
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  AppendEscaped(out, text, true);
  out += '"';
  return out;
}

}  // namespace gorvo::engine
