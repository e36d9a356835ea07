// Raising an event against the obvious alternatives, with 1 and with 8 handlers: a plain loop
// over (instance, function) pairs (the floor), a vector of std::function, Boost.Signals2, and our
// GameAction with handlers made both ways (member pointer stored at run time, and Bind with the
// method fixed at compile time). Every benchmark also reports the heap allocations made per raise,
// counted by the replacement operator new below; the event bus must make none.
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/signals2/signal.hpp>

#include "AllocationCount.h"
#include "core/GameAction.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

long long AllocationCount() { return allocations.load(); }

// GCC cannot see that these deletes pair with the news above and warns at their inlined uses.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return ::operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Quillmark::Core::Bind;
using Quillmark::Core::GameAction;

// A component-like handler with a little real work, kept out of line as a handler in another
// file would be.
struct Listener {
  long long total = 0;
  __attribute__((noinline)) void Handle(int v) { total += v; }
};

// Runs the raise loop and reports allocations per raise.
template <class RaiseFn>
void RunRaises(benchmark::State& state, RaiseFn&& raise) {
  int v = 0;
  raise(v);  // warm-up outside the count
  long long before = allocations.load();
  for (auto _ : state) {
    raise(++v);
    benchmark::ClobberMemory();
  }
  long long made = allocations.load() - before;
  state.counters["allocs_per_raise"] =
      benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_PlainLoop(benchmark::State& state) {
  std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
  using Fn = void (*)(void*, int);
  std::vector<std::pair<void*, Fn>> pairs;
  for (auto& l : listeners) pairs.emplace_back(&l, [](void* p, int v) { static_cast<Listener*>(p)->Handle(v); });
  RunRaises(state, [&](int v) {
    for (auto& [target, fn] : pairs) fn(target, v);
  });
}

void BM_StdFunctionVector(benchmark::State& state) {
  std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
  std::vector<std::function<void(int)>> fns;
  for (auto& l : listeners) fns.emplace_back([&l](int v) { l.Handle(v); });
  RunRaises(state, [&](int v) {
    for (auto& f : fns) f(v);
  });
}

void BM_Signals2(benchmark::State& state) {
  std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
  boost::signals2::signal<void(int)> signal;
  for (auto& l : listeners) signal.connect([&l](int v) { l.Handle(v); });
  RunRaises(state, [&](int v) { signal(v); });
}

void BM_GameActionMember(benchmark::State& state) {
  std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
  GameAction<int> event("OnBench");
  for (auto& l : listeners) event += {&l, &Listener::Handle};
  RunRaises(state, [&](int v) { event.Raise(v); });
}

void BM_GameActionBind(benchmark::State& state) {
  std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
  GameAction<int> event("OnBench");
  for (auto& l : listeners) event += Bind<&Listener::Handle>(&l);
  RunRaises(state, [&](int v) { event.Raise(v); });
}

// A message event's text travels by reference: a long string costs no copy and no allocation.
void BM_GameActionStringPayload(benchmark::State& state) {
  struct TextListener {
    size_t total = 0;
    __attribute__((noinline)) void Handle(const std::string& text, float seconds) {
      total += text.size() + static_cast<size_t>(seconds);
    }
  };
  std::vector<TextListener> listeners(static_cast<size_t>(state.range(0)));
  Quillmark::Core::Action destroyList;
  GameAction<std::string, float> event("OnBench", destroyList);
  for (auto& l : listeners) event += Bind<&TextListener::Handle>(&l);
  const std::string text = "THERE IS NO FREE SLOT ON DESK";
  RunRaises(state, [&](int v) { event.Raise(text, static_cast<float>(v & 1)); });
}

// Subscribing costs an allocation when a list is shared with a running raise, and amortised
// growth otherwise; this shows what enabling and disabling a component costs.
void BM_GameActionSubscribeUnsubscribe(benchmark::State& state) {
  std::vector<Listener> listeners(8);
  GameAction<int> event("OnBench");
  for (auto& l : listeners) event += {&l, &Listener::Handle};
  Listener extra;
  for (auto _ : state) {
    event += {&extra, &Listener::Handle};
    event -= {&extra, &Listener::Handle};
  }
}

}  // namespace

BENCHMARK(BM_PlainLoop)->Arg(1)->Arg(8);
BENCHMARK(BM_StdFunctionVector)->Arg(1)->Arg(8);
BENCHMARK(BM_Signals2)->Arg(1)->Arg(8);
BENCHMARK(BM_GameActionMember)->Arg(1)->Arg(8);
BENCHMARK(BM_GameActionBind)->Arg(1)->Arg(8);
BENCHMARK(BM_GameActionStringPayload)->Arg(8);
BENCHMARK(BM_GameActionSubscribeUnsubscribe);
