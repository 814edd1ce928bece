#pragma once

#include "engine/scene/Component.h"

namespace gorvo {

// Marks an object of the generic pool (Pooler) with the identity of the template it was made
// from, which is the stack it goes back to.
class PoolElement : public engine::Component {
 public:
  int PoolID = 0;

 private:
  friend class Pooler;
  bool waiting_ = false;  // on its stack, not handed out since
};

}  // namespace gorvo
