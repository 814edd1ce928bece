/*
 * Checks how text is made printable: Escaped replaces control characters, invisible direction and
 * line marks and broken UTF-8, and Quoted also adds quotes and escapes quotes and backslashes. A
 * table covers the kinds of input, a sweep covers each single byte, and the last test checks that
 * log lines go through the same escaping.
 */
#include "engine/base/Escape.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"

namespace gorvo::engine {
namespace {

struct EscapeCase {
  const char* label;
  // A std::string and not a char pointer, so that the case with a NUL keeps the bytes behind it.
  std::string text;
  std::string escaped;
  std::string quoted;
};

TEST(Escape, ControlsAndBrokenUtf8BecomeVisibleEscapes) {
  const EscapeCase cases[] = {
      {"plain", "PLAYER_DATA_com.gorvo.defend", "PLAYER_DATA_com.gorvo.defend", "\"PLAYER_DATA_com.gorvo.defend\""},
      {"empty", "", "", "\"\""},
      {"terminal colour", "\x1b[31mred", "\\u001B[31mred", "\"\\u001B[31mred\""},
      {"line breaks and tab", "a\nb\r\tc", "a\\nb\\r\\tc", "\"a\\nb\\r\\tc\""},
      {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\u0000b\\u007F", "\"a\\u0000b\\u007F\""},
      {"C1 sequence start",
       "\xc2\x9b"
       "2J",
       "\\u009B2J", "\"\\u009B2J\""},
      {"right-to-left override",
       "abc\xe2\x80\xae"
       "fdp.exe",
       "abc\\u202Efdp.exe", "\"abc\\u202Efdp.exe\""},
      {"line separator",
       "a\xe2\x80\xa8"
       "b",
       "a\\u2028b", "\"a\\u2028b\""},
      {"printable UTF-8", "h\xc3\xa9ros \xf0\x9f\x9b\xa1", "h\xc3\xa9ros \xf0\x9f\x9b\xa1",
       "\"h\xc3\xa9ros \xf0\x9f\x9b\xa1\""},
      {"stray bytes", "\xff\xfe", "\\xFF\\xFE", "\"\\xFF\\xFE\""},
      {"cut sequence", "ab\xe2\x82", "ab\\xE2\\x82", "\"ab\\xE2\\x82\""},
      {"overlong slash", "\xc0\xaf", "\\xC0\\xAF", "\"\\xC0\\xAF\""},
      {"surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80", "\"\\xED\\xA0\\x80\""},
      {"quote and backslash", "say \"hi\" C:\\x", "say \"hi\" C:\\x", "\"say \\\"hi\\\" C:\\\\x\""},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Escaped(c.text), c.escaped);
    EXPECT_EQ(Quoted(c.text), c.quoted);
  }
}

TEST(Escape, NothingUnsafeSurvivesAnyByte) {
  for (int b = 0; b < 256; ++b) {
    // Followed by x, a byte from 0x80 up cannot form a valid sequence, so it too has to come out
    // as plain ASCII.
    const std::string out = Escaped(std::string(1, static_cast<char>(b)) + "x");
    for (unsigned char c : out) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << b << " gave " << out;
  }
}

TEST(Escape, EveryLogLineReachesTheSinkEscapedWithItsLineBreaksKept) {
  LogCapture log;
  const std::string key = "\x1b]0;owned\x07\xff";
  Log::Error("Save {} could not be read\nsecond line\ttab", key);
  ASSERT_EQ(log.Lines().size(), 1u);
  // The line break of the message survives, and the message is still one entry. The tab and the
  // bytes that came in through the argument are escaped.
  EXPECT_EQ(log.Lines()[0], "Save \\u001B]0;owned\\u0007\\xFF could not be read\nsecond line\\ttab");
}

}  // namespace
}  // namespace gorvo::engine
