#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace gorvo::testing {

// A clamped value gives exactly one warning, naming the record (`source`) and the field.
inline void ExpectOneClampLine(const engine::LogCapture& log, std::string_view source) {
  ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Lines());
  EXPECT_EQ(log.Lines()[0].rfind(std::string(source) + ": /", 0), 0u) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("clamped to"), std::string::npos) << log.Lines()[0];
}

}  // namespace gorvo::testing
