#pragma once
// A notification of an outside service with any number of listeners (initialised, impression
// data). Add returns an id; whoever adds removes by that id when it goes, or keeps a
// NotifierSubscription that does it. Listeners may add or remove listeners, themselves
// included, while being notified: additions hear from the next notification on, removals take
// effect at once. Owned by its service; main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Notifier {
 public:
  using Id = uint64_t;
  using Listener = std::function<void(Args...)>;

  Id Add(Listener fn) {
    auto e = std::make_shared<Entry>();
    e->id = ++lastId_;
    e->fn = std::move(fn);
    entries_.push_back(std::move(e));
    return lastId_;
  }
  void Remove(Id id) {
    for (auto& e : entries_)
      if (e->id == id) e->removed = true;
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
  }
  void Clear() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }
  int Count() const { return static_cast<int>(entries_.size()); }

  void Notify(Args... args) {
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (auto& e : snapshot)
      if (!e->removed) e->fn(args...);
  }

 private:
  struct Entry {
    Id id = 0;
    Listener fn;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  Id lastId_ = 0;
};

// Removes its listener when reset or destroyed. The notifier must outlive it (services live for
// the process, so any owner may keep one).
class NotifierSubscription {
 public:
  NotifierSubscription() = default;
  template <class... Args>
  NotifierSubscription(Notifier<Args...>& notifier, typename Notifier<Args...>::Listener fn) {
    const auto id = notifier.Add(std::move(fn));
    remove_ = [&notifier, id] { notifier.Remove(id); };
  }
  ~NotifierSubscription() { Reset(); }
  NotifierSubscription(NotifierSubscription&& o) noexcept : remove_(std::exchange(o.remove_, nullptr)) {}
  NotifierSubscription& operator=(NotifierSubscription&& o) noexcept {
    if (this != &o) {
      Reset();
      remove_ = std::exchange(o.remove_, nullptr);
    }
    return *this;
  }
  NotifierSubscription(const NotifierSubscription&) = delete;
  NotifierSubscription& operator=(const NotifierSubscription&) = delete;

  void Reset() {
    if (remove_) std::exchange(remove_, nullptr)();
  }
  bool active() const { return remove_ != nullptr; }

 private:
  std::function<void()> remove_;
};

}  // namespace platform
