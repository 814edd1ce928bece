/*
 * Pins what ParseStrictJson refuses, what it still accepts, and how its refusals read. The first
 * test pairs bad inputs with a fragment of the expected message, the second parses documents that
 * sit exactly on the limits, and the third feeds control bytes through to the final message.
 * ParseStrictJson returns a Result, so a test checks ok() before it reads error() or value().
 */
#include "engine/data/StrictJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace gorvo::engine;

TEST(StrictJson, RefusesWhatNlohmannWouldAcceptSilently) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;  // a fragment of the message
    JsonLimits limits{};
  };
  // The two raw NUL cases pass an explicit length, 8 and 7 bytes, because building a string from a
  // plain literal would stop at the NUL and lose the bytes after it.
  const Case cases[] = {
      {"duplicate key", R"({"a":1,"a":2})", "duplicate key \"a\""},
      {"nested duplicate", R"({"x":[{},{"y":{"b":1,"b":1}}]})", "/x/1/y: duplicate key \"b\""},
      {"deep nesting", std::string(100000, '['), "nesting deeper than 64 levels"},
      {"one level too deep", std::string(65, '[') + std::string(65, ']'), "nesting deeper than 64 levels"},
      {"text after NUL", std::string("{}\0{\"a\":", 8), "NUL byte at offset 2"},
      {"NUL inside", std::string("[1,\0 2]", 7), "NUL byte at offset 3"},
      {"escaped NUL in a value", R"({"a":{"b":"x\u0000y"}})", "/a/b: NUL character (\\u0000) in a string"},
      {"escaped NUL in an element", R"({"a":["ok","\u0000"]})", "/a/1: NUL character"},
      {"escaped NUL in a key", R"({"a":{"\u0000":1}})", "/a: NUL character (\\u0000) in a key"},
      {"oversize", "[" + std::string(100, ' ') + "]", "larger than 64 bytes", JsonLimits{64, 64}},
      {"invalid UTF-8", "[\"\xff\"]", "UTF-8"},
      {"lone surrogate", R"(["\ud800"])", "surrogate"},
      {"NaN", "[NaN]", "invalid literal"},
      {"Infinity", "[Infinity]", "invalid literal"},
      {"beyond double", "[1e400]", "number overflow"},
      {"trailing text", "{} {}", "expected end of input"},
      {"comment", "{} // note", "invalid literal"},
      {"empty", "", "unexpected end of input"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result<Json> r = ParseStrictJson(c.text, c.limits);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
  }
  // A default string_view has no bytes behind it at all; the sanitizer build catches any read.
  Result<Json> none = ParseStrictJson(std::string_view{});
  ASSERT_FALSE(none.ok());
  EXPECT_NE(none.error().find("unexpected end of input"), std::string::npos) << none.error();
}

TEST(StrictJson, AcceptsOrdinaryDocumentsUpToTheLimits) {
  // Exactly 64 levels pass, while 65 are refused above; the 7 in the middle adds no level.
  Result<Json> deep = ParseStrictJson(std::string(64, '[') + "7" + std::string(64, ']'));
  ASSERT_TRUE(deep.ok()) << deep.error();

  const std::string text = R"({"a":[1,-2,18446744073709551615,2.5,"\u00e9",true,null],"b":{"a":{}},"c":[]})";
  // Both limits are met exactly: the size is the text's own, and the outer object, b and the a
  // inside b make three levels. The second a is no duplicate, as it belongs to another object.
  Result<Json> r = ParseStrictJson(text, JsonLimits{text.size(), 3});
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r.value(), Json::parse(text));
  EXPECT_TRUE(r.value()["a"][2].is_number_unsigned());
}

TEST(StrictJson, MessagesEscapeWhatTheyQuoteOfTheInput) {
  const std::string cases[] = {
      "{\"\x1b[31m\":1,\"\x1b[31m\":2}",                 // duplicate key with a terminal sequence
      "{\"a\":1} \x1b]0;title\x07",                      // trailing text the parser quotes
      "{\"a\":\"\x1b\"}",                                // raw control character in a string
      "{\"\xc2\x9b\":{\"\xc2\x9b\":1,\"\xc2\x9b\":1}}",  // C1 CSI in nested keys
  };
  for (const std::string& text : cases) {
    Result<Json> r = ParseStrictJson(text);
    ASSERT_FALSE(r.ok()) << text;
    // File name and path carry an escape byte too, so escaping only the parser's message would not
    // be enough.
    const std::string located = LocatedMessage("save\x1b.json", "/\x1b", r.error());
    for (unsigned char c : located) EXPECT_TRUE(c >= 0x20 && c != 0x7f && c < 0x80) << located;
  }
}
