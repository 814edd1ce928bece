#include "engine/data/StrictJson.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/base/Escape.h"

namespace gorvo::engine {
namespace {

// Pointer tokens are outside text (the document's own keys).
std::string PointerMessage(std::string_view pointer, std::string_view message) {
  return pointer.empty() ? std::string(message) : fmt::format("{}: {}", Escaped(pointer), message);
}

// Builds the document from SAX events, so depth and duplicate keys are refused while parsing:
// the first refusal stops the parser before it reads further.
class StrictBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  explicit StrictBuilder(std::size_t maxDepth) : maxDepth_(maxDepth) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(number_integer_t value) { return Add(value); }
  bool number_unsigned(number_unsigned_t value) { return Add(value); }
  bool number_float(number_float_t value, const string_t&) { return Add(value); }
  bool string(string_t& value) {
    if (value.find('\0') != string_t::npos) return RefuseNul(ValuePointer(), "a string");
    return Add(std::move(value));
  }
  bool binary(binary_t&) {
    error_ = "binary values are not JSON text";
    return false;
  }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(string_t& key) {
    Frame& top = stack_.back();
    if (key.find('\0') != string_t::npos) return RefuseNul(Pointer(), "a key");
    if (top.node->contains(key)) {
      error_ = PointerMessage(Pointer(), fmt::format("duplicate key {}", Quoted(key)));
      return false;
    }
    top.key = std::move(key);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    // Drop nlohmann's "[json.exception.parse_error.101] " prefix.
    std::string_view what = e.what();
    size_t cut = what.find("] ");
    // What it quotes of the input ("last read: ...") may hold any byte.
    error_ = Escaped(cut == std::string_view::npos ? what : what.substr(cut + 2));
    return false;
  }

  Json& root() { return root_; }
  const std::string& error() const { return error_; }

 private:
  struct Frame {
    Json* node;
    std::string key;  // last key read, when node is an object
  };

  Json* Place(Json&& value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Frame& top = stack_.back();
    if (top.node->is_array()) {
      top.node->push_back(std::move(value));
      return &top.node->back();
    }
    Json& slot = (*top.node)[top.key];
    slot = std::move(value);
    return &slot;
  }
  bool Add(Json&& value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json&& container) {
    if (stack_.size() >= maxDepth_) {
      error_ = PointerMessage(Pointer(), fmt::format("nesting deeper than {} levels", maxDepth_));
      return false;
    }
    stack_.push_back({Place(std::move(container)), {}});
    return true;
  }
  bool Close() {
    stack_.pop_back();
    return true;
  }
  // An escaped NUL ("\u0000") is refused like a raw one: no reader expects one inside a text.
  bool RefuseNul(const std::string& pointer, std::string_view what) {
    error_ = PointerMessage(pointer, fmt::format("NUL character (\\u0000) in {}", what));
    return false;
  }
  // Pointer of the innermost open container.
  std::string Pointer() const {
    std::string out;
    for (size_t i = 0; i + 1 < stack_.size(); ++i) {
      const Frame& f = stack_[i];
      AppendPointerToken(out, f.node->is_array() ? std::to_string(f.node->size() - 1) : f.key);
    }
    return out;
  }
  // Pointer of the value about to be placed in the innermost container (an array's next index
  // is its current size).
  std::string ValuePointer() const {
    std::string out = Pointer();
    if (stack_.empty()) return out;
    const Frame& top = stack_.back();
    AppendPointerToken(out, top.node->is_array() ? std::to_string(top.node->size()) : top.key);
    return out;
  }

  std::size_t maxDepth_;
  Json root_;
  std::vector<Frame> stack_;
  std::string error_;
};

}  // namespace

void AppendPointerToken(std::string& pointer, std::string_view token) {
  pointer += '/';
  for (char c : token) {
    if (c == '~')
      pointer += "~0";
    else if (c == '/')
      pointer += "~1";
    else
      pointer += c;
  }
}

std::string LocatedMessage(std::string_view file, std::string_view pointer, std::string_view message) {
  return fmt::format("{}: {}", Escaped(file), PointerMessage(pointer, message));
}

Result<Json> ParseStrictJson(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes)
    return Failure{fmt::format("larger than {} bytes ({} bytes)", limits.maxBytes, text.size())};
  // find, not memchr: an empty view may have no bytes at all (data() null).
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
    return Failure{fmt::format("NUL byte at offset {}", nul)};
  try {
    StrictBuilder builder(static_cast<std::size_t>(limits.maxDepth < 0 ? 0 : limits.maxDepth));
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) return Failure{builder.error()};
    return std::move(builder.root());
  } catch (const std::exception& e) {
    return Failure{e.what()};
  }
}

}  // namespace gorvo::engine
