#pragma once

#include <cstddef>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo {

class PoolList;

// The base of every recyclable scene object, on the root of its template. The pooler hands it
// out (OnSpawn) and takes it back (Despawn); game code never destroys it, only clearing the
// pools does. Subclasses that override Awake or OnDisable call the base version.
class PoolingObject : public engine::Component {
 public:
  // The pool it belongs to; the pooler writes the template's key into every new instance.
  std::string poolingKey;
  // When set, a returned object stays active, parked under the pooler, instead of being hidden.
  bool dontNeedDespawn = false;
  // The object's timers: one Dispose cancels them all. Bound to the scene's timers on Awake.
  engine::TimerGroup disposable;

  ~PoolingObject() override;

  // Runs every time the pooler hands the object out: after it is reactivated and listed as
  // active, before the caller places it, so nothing here may rely on position or parent.
  virtual void OnSpawn() {}
  // The only way back to the pool. Overrides do their own cleanup first and end by calling
  // this, which stops the object's tweens, timers and routines and returns it to the pooler.
  virtual void Despawn();

  // Waiting in a free list (returned, not handed out since).
  bool InFreeList() const;
  // Handed out and not yet returned.
  bool InActiveList() const;

 protected:
  void Awake() override;
  // Whatever deactivates the object: it loses its tweens, timers and routines, yet stays listed
  // as active until it is despawned.
  void OnDisable() override;

 private:
  friend class PoolList;

  void StopActivity();

  PoolList* list_ = nullptr;  // the list it is in, or null
  std::size_t slot_ = 0;      // its place in list_
};

}  // namespace gorvo
