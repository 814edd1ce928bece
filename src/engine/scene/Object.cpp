/*
 * Enters an object in a handle table and removes it on destruction.
 */
#include "engine/scene/Object.h"

namespace gorvo::engine {

Object::~Object() {
  if (table_) table_->Remove(handle_);
}

void Object::Join(ObjectTable& table) {
  table_ = &table;
  handle_ = table.Add(*this);
}

}  // namespace gorvo::engine
