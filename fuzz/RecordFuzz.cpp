// The two save records, one binary each: GORVO_FUZZ_RECORD names the entry of kRecords this
// binary reads. Round trip: a record read is written, read back to the same record, and
// written again to the same bytes.

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/DataPlayer.h"
#include "core/IngameData.h"

namespace gorvo::fuzz {
namespace {

template <typename T, engine::Result<T> (*Read)(std::string_view, std::string_view), std::string (*Write)(const T&)>
void RoundTrip(std::string_view text) {
  engine::Result<T> first = Read(text, "record");
  if (!first) {
    Check(first.error().starts_with("record"), "a refusal does not name its record");
    return;
  }
  const std::string written = Write(first.value());
  engine::Result<T> second = Read(written, "written record");
  Check(second.ok(), "a written record is refused: " + (second ? std::string() : second.error()));
  Check(second.value() == first.value(), "a written record reads back as another record");
  Check(Write(second.value()) == written, "writing a record is not stable");
}

struct Record {
  std::string_view name;
  void (*fuzz)(std::string_view text);
};

constexpr Record kRecords[] = {
    {"profile", RoundTrip<DataPlayer, ReadPlayerData, WritePlayerData>},
    {"run", RoundTrip<IngameData, ReadIngameData, WriteIngameData>},
};

constexpr std::size_t kSelected = IndexByName(kRecords, GORVO_FUZZ_RECORD);
static_assert(kSelected < std::size(kRecords), "GORVO_FUZZ_RECORD names no record");

}  // namespace
}  // namespace gorvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gorvo::fuzz;
  kRecords[kSelected].fuzz(AsText(data, size));
  return 0;
}
