#pragma once

#include <memory>
#include <vector>

#include "engine/base/SlotFreeList.h"
#include "engine/time/Routine.h"

namespace gorvo::engine {

class Clock;

// Runs the scene's routines: after the frame's updates (Advance) and at the end of the frame
// (RunEndOfFrame, for EndOfFrame waits). Scaled waits stand still at time scale 0; real-time
// waits, WaitUntil and NextFrame go on. Stopping a routine destroys its frames, and those of
// the routines it awaits; a routine that stops itself runs on to its next wait first.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineId Start(Routine routine);
  void Stop(RoutineId id);
  bool IsRunning(RoutineId id) const;
  void StopAll();
  size_t runningCount() const { return running_; }

  void Advance();
  void RunEndOfFrame();

 private:
  struct Slot {
    RoutineState state;
    Routine::Handle top;
    std::uint32_t generation = 1;
    bool alive = false;
    bool resuming = false;
    bool stopRequested = false;
  };

  bool Ready(const Slot& slot) const;
  void Resume(std::uint32_t index);
  void Finish(std::uint32_t index);

  const Clock& clock_;
  std::vector<std::unique_ptr<Slot>> slots_;  // boxed: frames hold pointers to the state
  SlotFreeList freeSlots_;
  size_t running_ = 0;
};

}  // namespace gorvo::engine
