#pragma once

#include <string_view>

namespace gorvo {

// The entry of `table` whose `name` is `name`, or null: the lookup of the builders' class tables,
// whose entries are few and named.
template <typename Table>
const typename Table::value_type* FindByName(const Table& table, std::string_view name) {
  for (const auto& entry : table)
    if (entry.name == name) return &entry;
  return nullptr;
}

}  // namespace gorvo
