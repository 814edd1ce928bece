#pragma once

// Light header for declaring JSON-taking functions; include engine/storage/Json.h (which pulls
// in the whole of nlohmann-json) only in the .cpp files that build or read documents.
#include <nlohmann/json_fwd.hpp>

namespace gorvo::engine {

using Json = nlohmann::json;

}  // namespace gorvo::engine
