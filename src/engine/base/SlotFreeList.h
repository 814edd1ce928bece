#pragma once

#include <cstdint>
#include <vector>

namespace gorvo::engine {

// The free slots of an index-addressed table. Take gives the slot freed last, so the sequence
// of indices depends only on the sequence of takes and gives; when none is free it returns
// false and the caller appends a new slot.
class SlotFreeList {
 public:
  bool Take(std::uint32_t& index) {
    if (free_.empty()) return false;
    index = free_.back();
    free_.pop_back();
    return true;
  }
  void Give(std::uint32_t index) { free_.push_back(index); }
  void GiveAll(const std::vector<std::uint32_t>& indices) { free_.insert(free_.end(), indices.begin(), indices.end()); }
  std::size_t size() const { return free_.size(); }

 private:
  std::vector<std::uint32_t> free_;
};

}  // namespace gorvo::engine
