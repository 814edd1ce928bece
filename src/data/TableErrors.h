#pragma once

// The refusals found across several authored files, and the names one table gives to entries
// of another (or to files), which are checked once every table has read cleanly.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gorvo {

// A name as a table uses it, and where: `pointer` is its JSON pointer in that table's file.
struct NameUse {
  std::string pointer;
  std::string name;
};

// Name uses gathered from a table; an empty name (an optional field left out) is skipped.
class NameUseList {
 public:
  void Add(std::string pointer, const std::string& name) {
    if (!name.empty()) uses_.push_back({std::move(pointer), name});
  }
  std::vector<NameUse> Take() { return std::move(uses_); }

 private:
  std::vector<NameUse> uses_;
};

// Answers whether a name is known to the table (or folder) it refers to.
using NameLookup = std::function<bool(std::string_view name)>;

// `base` followed by "/token" for each token, escaped as JSON pointers require:
// JsonPointer("", {"lstBoss", "1"}) is "/lstBoss/1".
std::string JsonPointer(std::string_view base, std::initializer_list<std::string_view> tokens);

// `text` as a JSON string, quotes included and control characters escaped, so a name from a
// file cannot reach the terminal raw.
std::string Quoted(std::string_view text);

// Messages in the order found, one per line when joined, each "file: /pointer: expected ...".
class TableErrors {
 public:
  // "file: pointer: expected <what>".
  void Expected(std::string_view file, std::string_view pointer, std::string_view what);
  // A loader's own message (one or more lines, already naming their file).
  void Add(std::string message);
  // Every use whose name `known` refuses: "file: pointer: expected <what>, not \"name\"".
  void CheckNames(std::string_view file, const std::vector<NameUse>& uses, const NameLookup& known,
                  std::string_view what);

  bool empty() const { return messages_.empty(); }
  std::string Joined() const;

 private:
  std::vector<std::string> messages_;
};

}  // namespace gorvo
