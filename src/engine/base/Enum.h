#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace gorvo::engine {

template <typename E>
struct EnumMember {
  E value;
  std::string_view name;
};

// Specialise for every enumeration that is stored, authored or listed:
//   template <> struct EnumInfo<EGlobalUpgrade> {
//     static constexpr std::array<EnumMember<EGlobalUpgrade>, 3> members{{
//         {EGlobalUpgrade::Damage, "Damage"}, {EGlobalUpgrade::Hp, "Hp"}, {EGlobalUpgrade::Loot, "Loot"}}};
//   };
// Members are listed in ascending order of value.
template <typename E>
struct EnumInfo;

template <typename E>
constexpr auto& EnumMembers() {
  return EnumInfo<E>::members;
}

template <typename E>
constexpr std::string_view EnumName(E value) {
  for (const auto& m : EnumInfo<E>::members)
    if (m.value == value) return m.name;
  return {};
}

template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& m : EnumInfo<E>::members)
    if (m.name == name) return m.value;
  return std::nullopt;
}

// Every member, in ascending order of value.
template <typename E>
std::vector<E> EnumValues() {
  std::vector<E> out;
  out.reserve(EnumInfo<E>::members.size());
  for (const auto& m : EnumInfo<E>::members) out.push_back(m.value);
  return out;
}

template <typename E>
constexpr std::size_t EnumCount() {
  return EnumInfo<E>::members.size();
}

}  // namespace gorvo::engine
