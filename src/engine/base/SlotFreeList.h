#pragma once

#include <cstdint>
#include <vector>

namespace gorvo::engine {

// The free slots of an index-addressed table. Take hands back the slot freed last (so the
// sequence of indices depends only on the sequence of takes and gives), or `size` when none is
// free, meaning the caller appends a new slot there.
class SlotFreeList {
 public:
  std::uint32_t Take(std::size_t size) {
    if (free_.empty()) return static_cast<std::uint32_t>(size);
    const std::uint32_t index = free_.back();
    free_.pop_back();
    return index;
  }
  void Give(std::uint32_t index) { free_.push_back(index); }
  void GiveAll(const std::vector<std::uint32_t>& indices) { free_.insert(free_.end(), indices.begin(), indices.end()); }
  std::size_t size() const { return free_.size(); }

 private:
  std::vector<std::uint32_t> free_;
};

}  // namespace gorvo::engine
