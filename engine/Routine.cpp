/*
 * Runs coroutines one step at a time. Each co_await reaches an await_transform overload, which
 * records in the routine's RoutineState what it waits for, and ResumePass later steps the routines
 * whose wait Ready accepts. Step ends a routine through Finish, which destroys the coroutine frame
 * and marks the state done, and Sweep drops done states after the pass. A nested routine has its
 * own state, linked to its parent's.
 */
#include "engine/Routine.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

using Awaiter = Routine::promise_type::WaitAwaiter;

static RoutineState& StateOf(Routine::promise_type& p) { return *p.state; }

Awaiter Routine::promise_type::await_transform(NextFrame) {
  auto& s = StateOf(*this);
  s.wait = WaitKind::NextFrame;
  // Ready asks for a later frame than this one: a wait begun in frame 10 ends in frame 11 at the
  // earliest, even if another pass still runs in frame 10.
  s.waitFrame = s.world->time.frameCount;
  return {false};
}

Awaiter Routine::promise_type::await_transform(EndOfFrame) {
  StateOf(*this).wait = WaitKind::EndOfFrame;
  return {false};
}

Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  auto& s = StateOf(*this);
  s.wait = WaitKind::GameSeconds;
  s.waitUntilTime = s.world->time.time + w.seconds;
  // Even a wait of zero seconds lasts until a later frame, because Ready checks the frame as well
  // as the time.
  s.waitFrame = s.world->time.frameCount;
  return {false};
}

Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  auto& s = StateOf(*this);
  s.wait = WaitKind::RealSeconds;
  s.waitUntilTime = s.world->time.realtimeSinceStartup + w.seconds;
  s.waitFrame = s.world->time.frameCount;
  return {false};
}

Awaiter Routine::promise_type::await_transform(WaitUntil w) {
  if (w.predicate && w.predicate()) return {true};
  auto& s = StateOf(*this);
  s.wait = WaitKind::Until;
  s.predicate = std::move(w.predicate);
  return {false};
}

Awaiter Routine::promise_type::await_transform(WaitWhile w) {
  if (!w.predicate || !w.predicate()) return {true};
  auto& s = StateOf(*this);
  s.wait = WaitKind::While;
  s.predicate = std::move(w.predicate);
  return {false};
}

Awaiter Routine::promise_type::await_transform(Routine child) {
  auto& s = StateOf(*this);
  auto h = child.Release();
  if (!h) return {true};
  auto& sched = s.world->routines();
  // Find our own shared state to parent the child.
  std::shared_ptr<RoutineState> self;
  for (auto& st : sched.states_)
    if (st.get() == &s) self = st;
  // The child runs up to its first wait inside this call. If it ends there, the parent has not
  // suspended and simply goes on; its wait becomes Child only while the child is pending.
  auto c = sched.StartState(s.ownerRaw, h, self);
  if (!c || c->done) return {true};
  s.wait = WaitKind::Child;
  s.child = c;
  return {false};
}

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->done && !s->stopped;
}

// Only marks the states and leaves the frames to the scheduler, so a routine can stop itself while
// it runs.
void RoutineHandle::Stop() {
  // The whole chain: a nested routine waiting on its own nested one must not run on.
  for (auto s = state_.lock(); s; s = s->child) s->stopped = true;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : states_)
    if (s->handle) {
      s->handle.destroy();
      s->handle = {};
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine r) {
  auto h = r.Release();
  if (!h) return {};
  if (!owner.gameObject()->activeInHierarchy()) {
    Log().warn("routine not started: object '{}' is inactive", owner.gameObject()->name());
    // Release took the frame away from r, so it would leak if not destroyed here.
    h.destroy();
    return {};
  }
  auto s = StartState(&owner, h, nullptr);
  return RoutineHandle(s);
}

std::shared_ptr<RoutineState> RoutineScheduler::StartState(Component* owner, Routine::Handle h,
                                                           const std::shared_ptr<RoutineState>& parent) {
  auto s = std::make_shared<RoutineState>();
  s->handle = h;
  s->world = &world_;
  s->owner = Ref<Component>(owner);
  s->ownerRaw = owner;
  s->parent = parent;
  h.promise().state = s.get();
  // Listed before the first step, because a nested co_await in that step searches states_ for the
  // parent's state.
  states_.push_back(s);
  Step(s);
  return s;
}

void RoutineScheduler::Finish(RoutineState& s) {
  s.done = true;
  if (s.handle) {
    s.handle.destroy();
    s.handle = {};
  }
  // Whatever it was waiting on goes with it, down the chain; a link still running its step
  // stops at its next wait.
  for (auto c = std::move(s.child); c; c = c->child) {
    c->stopped = true;
    if (!c->running && !c->done) {
      c->done = true;
      if (c->handle) {
        c->handle.destroy();
        c->handle = {};
      }
    }
  }
}

void RoutineScheduler::Step(const std::shared_ptr<RoutineState>& s) {
  if (s->stopped || s->done || !s->handle) {
    Finish(*s);
    return;
  }
  s->wait = WaitKind::None;
  s->predicate = nullptr;
  // While this is set, StopOwnedBy, StopAll and the chain walk in Finish only mark the routine
  // stopped; destroying a frame that is executing is undefined behaviour.
  s->running = true;
  s->handle.resume();
  s->running = false;
  auto& p = s->handle.promise();
  if (p.error) {
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
      LogGuardedException("routine", e.what());
    } catch (...) {
      LogGuardedException("routine", "unknown exception");
    }
    Finish(*s);
  } else if (s->handle.done() || s->stopped) {
    Finish(*s);
  }
  if (s->done) {
    // A parent waiting on this routine goes on at once.
    if (auto parent = s->parent.lock();
        parent && parent->wait == WaitKind::Child && parent->child == s && !parent->running) {
      parent->child.reset();
      Step(parent);
    }
  }
}

bool RoutineScheduler::Ready(const RoutineState& s, bool endOfFramePass) const {
  const auto& t = world_.time;
  switch (s.wait) {
    case WaitKind::EndOfFrame:
      return endOfFramePass;
    case WaitKind::NextFrame:
      return !endOfFramePass && t.frameCount > s.waitFrame;
    case WaitKind::GameSeconds:
      return !endOfFramePass && t.frameCount > s.waitFrame && t.time + kTimeTolerance >= s.waitUntilTime;
    case WaitKind::RealSeconds:
      return !endOfFramePass && t.frameCount > s.waitFrame &&
             t.realtimeSinceStartup + kTimeTolerance >= s.waitUntilTime;
    case WaitKind::Until:
      return !endOfFramePass && s.predicate && s.predicate();
    case WaitKind::While:
      return !endOfFramePass && (!s.predicate || !s.predicate());
    // Not polled: Step resumes the parent when its child finishes.
    case WaitKind::Child:
      return false;
    case WaitKind::None:
      return false;
  }
  return false;
}

void RoutineScheduler::ResumePass(bool endOfFrame) {
  // Routines started during the pass wait for the next one: with 3 listed, a fourth lands at index
  // 3 and is not visited.
  const size_t n = states_.size();
  for (size_t i = 0; i < n && i < states_.size(); ++i) {
    // A copy, since a step can start routines and make the vector reallocate.
    auto s = states_[i];
    if (s->done) continue;
    if (s->stopped || !s->owner) {
      Finish(*s);
      continue;
    }
    if (Ready(*s, endOfFrame)) Step(s);
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  states_.erase(
      std::remove_if(states_.begin(), states_.end(), [](const std::shared_ptr<RoutineState>& s) { return s->done; }),
      states_.end());
}

// Matches on the raw pointer, which still compares equal once the owner's Ref reads empty.
// Finished states stay listed until a Sweep, so a call from inside a pass shifts no indexes.
void RoutineScheduler::StopOwnedBy(const Component* owner) {
  for (auto& s : states_)
    if (s->ownerRaw == owner && !s->done) {
      s->stopped = true;
      if (!s->running) Finish(*s);
    }
}

void RoutineScheduler::StopAll() {
  for (auto& s : states_) {
    s->stopped = true;
    if (!s->running) Finish(*s);
  }
}

// Leaves out stopped routines that have not been finished yet.
size_t RoutineScheduler::activeCount() const {
  size_t n = 0;
  for (auto& s : states_)
    if (!s->done && !s->stopped) ++n;
  return n;
}

}  // namespace engine
