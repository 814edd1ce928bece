/*
 * Drives coroutines kept in reusable slots. A co_await in a routine records its wait in the slot's
 * shared state and suspends; Resume then ties that wait to the clock, and Advance or RunEndOfFrame
 * resumes the routine once the wait is over. Ended and stopped routines both leave through Finish,
 * which raises the slot's generation so that old ids no longer match. Timed and next-frame waits
 * progress only as the clock's own frame begins.
 */
#include "engine/time/RoutineScheduler.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace gorvo::engine {

void Routine::promise_type::unhandled_exception() {
  // Gameplay code does not throw; a throwing routine is a bug worth stopping on.
  Log::Error("Routine: unhandled exception");
  std::terminate();
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  state->wait = RoutineState::Wait::Seconds;
  state->until = w.seconds;  // made absolute by the scheduler once the frame suspends
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  state->wait = RoutineState::Wait::SecondsRealtime;
  state->until = w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  state->wait = RoutineState::Wait::Until;
  state->predicate = std::move(w.predicate);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  state->wait = RoutineState::Wait::NextFrame;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  state->wait = RoutineState::Wait::EndOfFrame;
  return {};
}

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineId RoutineScheduler::Start(Routine routine) {
  if (!routine) return {};
  std::uint32_t index;
  if (!freeSlots_.Take(index)) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(std::make_unique<Slot>());
  }
  Slot& s = *slots_[index];
  s.top = routine.Release();
  s.state = RoutineState{};
  s.state.clock = &clock_;
  s.state.current = s.top;
  // Must be set before the first resume, since every wait in the body writes through this pointer.
  s.top.promise().state = &s.state;
  s.alive = true;
  s.stopRequested = false;
  ++running_;
  // Built before Resume, because the body may end at once and free the slot; the id returned is
  // then already stale. The index is shifted by one to keep 0 for the null id.
  const RoutineId id{index + 1, s.generation};
  Resume(index);
  return id;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  if (id.index == 0 || id.index > slots_.size()) return false;
  const Slot& s = *slots_[id.index - 1];
  return s.alive && s.generation == id.generation && !s.stopRequested;
}

void RoutineScheduler::Stop(RoutineId id) {
  if (!IsRunning(id)) return;
  const std::uint32_t index = id.index - 1;
  Slot& s = *slots_[index];
  if (s.resuming) {
    s.stopRequested = true;  // cannot destroy a running frame; Resume finishes it
    return;
  }
  Finish(index);
}

void RoutineScheduler::StopAll() {
  for (std::uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i]->alive) Stop({i + 1, slots_[i]->generation});
}

void RoutineScheduler::Finish(std::uint32_t index) {
  Slot& s = *slots_[index];
  s.alive = false;
  s.stopRequested = false;
  --running_;
  ++s.generation;
  // Destroying the outer frame destroys the awaited child routines it holds.
  Routine::Handle top = std::exchange(s.top, {});
  s.state.predicate = nullptr;
  s.state.current = {};
  freeSlots_.Give(index);
  // Comes last because destructors in the frame may call back into the scheduler: by now the old
  // id is dead and the slot can be reused.
  if (top) top.destroy();
}

void RoutineScheduler::Resume(std::uint32_t index) {
  Slot* s = slots_[index].get();
  s->resuming = true;
  s->state.wait = RoutineState::Wait::None;
  // Resumes the innermost frame. When an awaited child ends, control passes straight to its parent
  // within this same call.
  s->state.current.resume();
  s = slots_[index].get();
  s->resuming = false;
  // The frame is suspended again here, so a stop requested from inside the body can now destroy
  // it.
  if (s->state.done || s->stopRequested) {
    Finish(index);
    return;
  }
  // Turn relative waits into absolute ones against the clock they run on.
  switch (s->state.wait) {
    case RoutineState::Wait::Seconds:
      // A wait of 2 s begun at time 10 becomes due at 12.
      s->state.until += clock_.time();
      break;
    case RoutineState::Wait::SecondsRealtime:
      s->state.until += clock_.unscaledTime();
      break;
    case RoutineState::Wait::NextFrame:
      s->state.frame = clock_.frameCount();
      break;
    default:
      break;
  }
}

bool RoutineScheduler::Ready(const Slot& s) const {
  switch (s.state.wait) {
    case RoutineState::Wait::None:
      return true;
    case RoutineState::Wait::Seconds:
      return clock_.time() + Clock::kTimeEpsilon >= s.state.until;
    case RoutineState::Wait::SecondsRealtime:
      return clock_.unscaledTime() + Clock::kTimeEpsilon >= s.state.until;
    case RoutineState::Wait::Until:
      // An empty predicate counts as met, so it cannot hang the routine.
      return !s.state.predicate || s.state.predicate();
    case RoutineState::Wait::NextFrame:
      // A wait begun in frame 7 ends in frame 8 at the earliest, even if Advance runs again within
      // frame 7.
      return clock_.frameCount() > s.state.frame;
    case RoutineState::Wait::EndOfFrame:
      return false;
  }
  return false;
}

void RoutineScheduler::Advance() {
  // Routines started during this pass wait for the next one.
  const size_t count = slots_.size();
  for (std::uint32_t i = 0; i < count; ++i) {
    const Slot& s = *slots_[i];
    // Skipping a resuming slot keeps a pass started from inside a routine from re-entering its
    // running frame.
    if (s.alive && !s.resuming && Ready(s)) Resume(i);
  }
}

void RoutineScheduler::RunEndOfFrame() {
  const size_t count = slots_.size();
  for (std::uint32_t i = 0; i < count; ++i) {
    const Slot& s = *slots_[i];
    // Each slot is visited once, so a routine that awaits EndOfFrame again sleeps until the next
    // call.
    if (s.alive && !s.resuming && s.state.wait == RoutineState::Wait::EndOfFrame) Resume(i);
  }
}

}  // namespace gorvo::engine
