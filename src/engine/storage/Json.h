#pragma once

// Writing helpers for the stored JSON forms: enumerations by member name, maps keyed by an
// enumeration (every member written) or by an integer (decimal keys), and date-times
// (DateTime.h's to_json). Reading these forms strictly is engine/data/JsonReader.h's job.
#include <nlohmann/json.hpp>

#include <concepts>
#include <map>
#include <string>

#include "engine/base/Enum.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/JsonFwd.h"

namespace gorvo::engine {

template <typename E>
concept ReflectedEnum = std::is_enum_v<E> && requires {
  EnumInfo<E>::members;
};

template <ReflectedEnum E>
Json EnumToJson(E value) {
  return Json(std::string(EnumName(value)));
}

// Every member of E is written, with V{} for a member the map lacks, so readers never miss.
template <ReflectedEnum E, typename V, typename C>
Json EnumMapToJson(const std::map<E, V, C>& map) {
  Json out = Json::object();
  for (const auto& m : EnumMembers<E>()) {
    auto it = map.find(m.value);
    out[std::string(m.name)] = it == map.end() ? V{} : it->second;
  }
  return out;
}

// Keys as decimal text ("1", "-3"); nlohmann would otherwise write such a map as an array of pairs.
template <std::integral K, typename V, typename C>
Json IntegerMapToJson(const std::map<K, V, C>& map) {
  Json out = Json::object();
  for (const auto& [key, value] : map) out[std::to_string(key)] = value;
  return out;
}

}  // namespace gorvo::engine
