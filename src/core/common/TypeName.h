#pragma once

#include <string_view>

namespace gorvo {

// The unqualified name of T ("Pooler" for gorvo::Pooler), known at compile time. Read from the
// compiler's function signature, which GCC and Clang spell as "[with T = ...]" / "[T = ...]".
template <typename T>
constexpr std::string_view TypeName() {
  std::string_view s = __PRETTY_FUNCTION__;
  const auto start = s.find("T = ") + 4;
  s = s.substr(start, s.find_first_of(";]", start) - start);
  // Drop the namespaces, but not a scope inside template arguments.
  const auto args = s.find('<');
  const auto lastScope = s.substr(0, args).rfind("::");
  return lastScope == std::string_view::npos ? s : s.substr(lastScope + 2);
}

}  // namespace gorvo
