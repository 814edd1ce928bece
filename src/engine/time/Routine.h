#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace gorvo::engine {

class Clock;

struct RoutineId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  constexpr bool operator==(const RoutineId&) const = default;
  constexpr bool IsNull() const { return index == 0; }
};

// What a suspended routine waits for. Lives in the scheduler's slot; the frames of a routine
// and of the routines it awaits all point to it.
struct RoutineState {
  enum class Wait : std::uint8_t { None, Seconds, SecondsRealtime, Until, NextFrame, EndOfFrame };
  const Clock* clock = nullptr;
  std::coroutine_handle<> current;  // innermost frame to resume
  std::function<bool()> predicate;
  double until = 0.0;
  std::int64_t frame = 0;
  Wait wait = Wait::None;
  bool done = false;
};

// Awaitables for a Routine body.
struct WaitForSeconds {
  double seconds;
};
struct WaitForSecondsRealtime {
  double seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct NextFrame {};
struct EndOfFrame {};

// A coroutine run by the scene's RoutineScheduler, usually through Component::StartRoutine.
// Its body runs at once up to the first wait. A routine may co_await another Routine, which
// runs to its end before the caller goes on. Parameters are taken by value: a routine outlives
// the call that made it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> parent;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct Final {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
          promise_type& p = h.promise();
          if (p.parent) {
            p.state->current = p.parent;
            return p.parent;
          }
          p.state->done = true;
          return std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return Final{};
    }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    auto await_transform(Routine child) {
      struct Child {
        Routine routine;
        bool await_ready() noexcept { return !routine.handle_; }
        std::coroutine_handle<> await_suspend(Handle parentHandle) noexcept {
          promise_type& cp = routine.handle_.promise();
          cp.state = parentHandle.promise().state;
          cp.parent = parentHandle;
          cp.state->current = routine.handle_;
          cp.state->wait = RoutineState::Wait::None;
          return routine.handle_;
        }
        void await_resume() noexcept {}
      };
      return Child{std::move(child)};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace gorvo::engine
