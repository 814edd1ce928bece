#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace gorvo {

class PoolingObject;

// One of a pool's two lists (handed out, or free and waiting), in the order objects joined it.
// Appending, removing any member and taking the oldest are O(1) amortised: every object knows
// its list and its slot, a removal leaves a hole, and holes are closed by compaction (in place,
// so a warmed-up list never allocates). An object is in at most one list at a time and leaves
// it when it is destroyed, so a list never holds a dead entry. Only the pooler changes lists.
class PoolList {
 public:
  enum class Kind : std::uint8_t { Active, Free };

  explicit PoolList(Kind kind) : kind_(kind) {}
  ~PoolList();  // the members forget the list
  PoolList(const PoolList&) = delete;
  PoolList& operator=(const PoolList&) = delete;

  Kind kind() const { return kind_; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The member that joined first; null when empty.
  PoolingObject* front() const { return count_ ? slots_[head_] : nullptr; }
  bool Contains(const PoolingObject& object) const;

  // Members in joining order.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = PoolingObject*;
    using difference_type = std::ptrdiff_t;
    using pointer = PoolingObject* const*;
    using reference = PoolingObject* const&;

    Iterator() = default;
    reference operator*() const { return (*slots_)[index_]; }
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& o) const { return index_ == o.index_; }

   private:
    friend class PoolList;
    Iterator(const std::vector<PoolingObject*>* slots, std::size_t index) : slots_(slots), index_(index) {}
    const std::vector<PoolingObject*>* slots_ = nullptr;
    std::size_t index_ = 0;
  };
  Iterator begin() const { return {&slots_, head_}; }
  Iterator end() const { return {&slots_, slots_.size()}; }

 private:
  friend class ObjectPooler;
  friend class PoolingObject;

  // `object` must be in no list.
  void PushBack(PoolingObject& object);
  // Room for `members` objects and as many holes: a full list then has holes enough to close
  // instead of growing, however the members come and go.
  void Reserve(std::size_t members);
  // Does nothing unless `object` is a member.
  void Remove(PoolingObject& object);
  // Out of whichever list holds it.
  static void Detach(PoolingObject& object);
  PoolingObject* PopFront();
  void Compact();

  std::vector<PoolingObject*> slots_;  // null = hole left by a removal
  std::size_t head_ = 0;               // first member; slots before it are holes
  std::size_t count_ = 0;
  Kind kind_;
};

}  // namespace gorvo
