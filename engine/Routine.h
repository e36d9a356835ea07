#pragma once
// Routines: C++20 coroutines owned by a component. A started routine runs at once up to its
// first wait. Waits: NextFrame, EndOfFrame, WaitForSeconds (game time), WaitForSecondsRealtime,
// WaitUntil / WaitWhile (checked every frame after Update), or another Routine (nesting: the
// inner one starts at once and the outer one goes on when it ends). Routines stop when their
// object is deactivated or destroyed; disabling only the component does not stop them. Stopping
// a routine, by its handle or any of those ways, stops the whole chain of routines nested in
// it. A routine stopped from inside its own step stops at its next wait.
//
// Timed waits end on the first frame whose clock reaches the target, give or take
// kTimeTolerance (far below a frame), so frame times summed in floating point never cost an
// extra frame: at 30 frames a second a one-second wait takes exactly 30 frames. Real-time waits
// read realtimeSinceStartup, the same clock real-time tweens and delayed calls run on.
//
// What a routine works with lives in its coroutine frame, which outlives the call that made it.
// So a routine takes its state as parameters: by value, or as pointers and Refs to objects that
// outlive it (its owner is one; `this` of a member routine is another). A lambda routine with
// captures would keep them in the lambda object, which is gone before the routine's first
// resume: that does not compile here. Write a capture-less lambda that takes parameters:
//
//   engine::Routine Blink() { while (true) { Toggle(); co_await engine::WaitForSeconds{0.5f}; } }
//   handle = StartRoutine(Blink());
//   StartRoutine([](Fader* self, float seconds) -> engine::Routine { ... }(this, 0.3f));
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Ref.h"
#include "engine/Time.h"

namespace engine {

class Component;
class World;
struct RoutineState;

struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

// What a lambda with captures looks like to the type system: a class that cannot be default
// constructed nor assigned, yet can be moved (closure types with captures are exactly that).
// Components, which own member routines, cannot be moved; plain values can be assigned.
template <class T>
inline constexpr bool kLooksLikeCapturingLambda =
    std::is_class_v<T> && !std::is_default_constructible_v<T> && std::is_move_constructible_v<T> &&
    !std::is_copy_assignable_v<T> && !std::is_move_assignable_v<T>;

enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, While, Child };

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    // Sees the routine's first parameter: for a member routine (a lambda's call operator is
    // one) that is the object itself.
    template <class First, class... Rest>
    explicit promise_type(First&&, Rest&&...) noexcept {
      static_assert(!kLooksLikeCapturingLambda<std::remove_cvref_t<First>>,
                    "a routine lambda must not capture: its captures die before the routine resumes. "
                    "Pass what it needs as parameters (see engine/Routine.h)");
    }
    RoutineState* state = nullptr;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct WaitAwaiter {
      bool ready;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(Handle) const noexcept {}
      void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(WaitWhile w);
    WaitAwaiter await_transform(Routine child);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }
  explicit operator bool() const { return static_cast<bool>(h_); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_{};
};

// A handle to a started routine; empty once the routine has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  void Stop();
  explicit operator bool() const { return IsRunning(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

struct RoutineState {
  Routine::Handle handle{};
  World* world = nullptr;
  Ref<Component> owner;
  Component* ownerRaw = nullptr;  // identity only, to stop by owner; never dereferenced
  WaitKind wait = WaitKind::None;
  int64_t waitFrame = 0;
  double waitUntilTime = 0.0;
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> child;
  std::weak_ptr<RoutineState> parent;
  bool running = false;
  bool stopped = false;
  bool done = false;
};

// Owned by the World; resumes routines at their phases.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler();
  RoutineHandle Start(Component& owner, Routine r);
  void ResumeAfterFrame() { ResumePass(false); }
  void ResumeEndOfFrame() { ResumePass(true); }
  void StopOwnedBy(const Component* owner);
  void StopAll();
  size_t activeCount() const;

 private:
  friend struct Routine::promise_type;
  std::shared_ptr<RoutineState> StartState(Component* owner, Routine::Handle h,
                                           const std::shared_ptr<RoutineState>& parent);
  void Step(const std::shared_ptr<RoutineState>& s);
  bool Ready(const RoutineState& s, bool endOfFramePass) const;
  void Finish(RoutineState& s);
  void Sweep();
  void ResumePass(bool endOfFrame);
  World& world_;
  std::vector<std::shared_ptr<RoutineState>> states_;
};

}  // namespace engine
