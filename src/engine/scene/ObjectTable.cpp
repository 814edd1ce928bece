/*
 * Hands out slots that pair an object pointer with a generation, and withdraws them in two steps:
 * Retire makes a handle stale at once, and Remove later frees the slot for Add. Whole tables
 * circulate through a thread-local pool with their generations intact.
 */
#include "engine/scene/ObjectTable.h"

#include <memory>

#include "engine/base/Log.h"

namespace gorvo::engine {
namespace {

struct TablePool {
  std::vector<std::unique_ptr<ObjectTable>> all;
  std::vector<ObjectTable*> free;
};

TablePool& ThreadPool() {
  thread_local TablePool pool;
  return pool;
}

}  // namespace

ObjectTable& ObjectTable::Acquire() {
  TablePool& pool = ThreadPool();
  if (!pool.free.empty()) {
    ObjectTable* table = pool.free.back();
    pool.free.pop_back();
    return *table;
  }
  pool.all.push_back(std::unique_ptr<ObjectTable>(new ObjectTable()));
  return *pool.all.back();
}

void ObjectTable::Recycle(ObjectTable& table) {
  if (table.liveCount() != 0 || table.retired_ != 0)
    Log::Error("ObjectTable: recycled with {} objects still in it", table.liveCount() + table.retired_);
  ThreadPool().free.push_back(&table);
}

// If slot 5 is retired at generation 3 and then removed, the next Add to take it returns {5, 4},
// while {5, 3} still reads null.
Handle ObjectTable::Add(Object& object) {
  std::uint32_t index;
  if (!free_.Take(index)) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].object = &object;
  return {index, slots_[index].generation};
}

void ObjectTable::Retire(Handle h) {
  Slot& s = slots_[h.index];
  if (s.generation != h.generation) return;
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;  // 0 is the null handle's
  ++retired_;
}

void ObjectTable::Remove(Handle h) {
  // An earlier Retire has already moved the generation on, so it is not repeated; either way
  // retired_ was raised once before the decrement.
  if (slots_[h.index].generation == h.generation) Retire(h);
  --retired_;
  free_.Give(h.index);
}

}  // namespace gorvo::engine
