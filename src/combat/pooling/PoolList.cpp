/*
 * Keeps members in joining order in a vector where a removal leaves a null, while the object
 * itself stores its list and slot so it can be unlinked without a search. PushBack writes that
 * link, Remove clears it, and Compact renumbers the slots as it closes holes. While count_ is
 * above zero, head_ must point at a live slot.
 */
#include "combat/pooling/PoolList.h"

#include <algorithm>

#include "combat/pooling/PoolingObject.h"

namespace gorvo {

PoolList::~PoolList() {
  // An object that outlives the list would otherwise follow a dangling pointer when its destructor
  // detaches it.
  for (PoolingObject* member : *this) member->list_ = nullptr;
}

bool PoolList::Contains(const PoolingObject& object) const { return object.list_ == this; }

PoolList::Iterator& PoolList::Iterator::operator++() {
  do ++index_;
  while (index_ < slots_->size() && !(*slots_)[index_]);
  return *this;
}

void PoolList::PushBack(PoolingObject& object) {
  // Close the holes instead of growing once they make up half the list.
  if (slots_.size() == slots_.capacity() && 2 * (slots_.size() - count_) >= slots_.size()) Compact();
  object.list_ = this;
  object.slot_ = slots_.size();
  slots_.push_back(&object);
  ++count_;
}

void PoolList::Reserve(std::size_t members) {
  // Doubling, as the pool grows by one object at a time.
  if (slots_.capacity() < 2 * members) slots_.reserve(std::max(2 * members, 2 * slots_.capacity()));
}

void PoolList::Remove(PoolingObject& object) {
  if (object.list_ != this) return;
  slots_[object.slot_] = nullptr;
  object.list_ = nullptr;
  if (--count_ == 0) {
    slots_.clear();
    head_ = 0;
    return;
  }
  while (!slots_[head_]) ++head_;
}

void PoolList::Detach(PoolingObject& object) {
  if (object.list_) object.list_->Remove(object);
}

PoolingObject* PoolList::PopFront() {
  PoolingObject* first = front();
  if (first) Remove(*first);
  return first;
}

void PoolList::Compact() {
  std::size_t kept = 0;
  // With head_ at 1, [null, A, null, B] becomes [A, B]; kept never passes i, so no unread slot is
  // overwritten.
  for (std::size_t i = head_; i < slots_.size(); ++i) {
    PoolingObject* member = slots_[i];
    if (!member) continue;
    member->slot_ = kept;
    slots_[kept++] = member;
  }
  slots_.resize(kept);
  head_ = 0;
}

}  // namespace gorvo
