#pragma once
// What one component has subscribed, kept so that exactly that is removed again. A component
// owns one as a member, adds each (event, handler) pair when it subscribes, and calls Clear() when
// it unsubscribes (OnDisable, OnDestroy); the destructor clears too. The set never re-evaluates
// why a handler was added, so a handler subscribed under a condition that has changed since is
// still removed, and one that was never added is never "removed" from someone else.
//
//   subscriptions_.Add(EventManager::OnLiftOff, {this, &Cockpit::OnLiftOffHandler});
//   subscriptions_.Add(AdPlayback::OnAnyAdVideoStarted, {this, &Cockpit::OnAdStartedHandler});
//   subscriptions_.Clear();
//
// Raising an event costs the same with or without a set: the set only remembers what to undo.
// Adding records one small entry (the storage grows like a vector's and is kept across Clear, so
// a component that is enabled again reuses it). Every event added must outlive the set or its
// last Clear (the bus's events live for the process). Main thread only, like the events.
#include <cstring>
#include <type_traits>
#include <vector>

#include "core/DelegateList.h"

namespace Quillmark::Core {

class SubscriptionSet {
 public:
  SubscriptionSet() = default;
  ~SubscriptionSet() { Clear(); }
  SubscriptionSet(const SubscriptionSet&) = delete;
  SubscriptionSet& operator=(const SubscriptionSet&) = delete;

  // An event of the bus (anything with a Handler type, += and -=). Nothing is recorded when the
  // event refuses the handler.
  template <class Event>
  requires requires(Event& e, const typename Event::Handler& h) {
    e += h;
    e -= h;
  }
  void Add(Event& event, const typename Event::Handler& handler) {
    Record<typename Event::Handler>(&event, handler, [](void* e, const void* bytes) {
      *static_cast<Event*>(e) -= Load<typename Event::Handler>(bytes);
    });
    event += handler;
    ++count_;
  }
  // A plain handler list such as the ad-playback actions.
  template <class Signature>
  void Add(DelegateList<Signature>& list, const typename DelegateList<Signature>::Item& handler) {
    using Item = typename DelegateList<Signature>::Item;
    Record<Item>(&list, handler, [](void* l, const void* bytes) {
      static_cast<DelegateList<Signature>*>(l)->Remove(Load<Item>(bytes));
    });
    list.Add(handler);
    ++count_;
  }

  // Removes every handler this set added, newest first, and forgets them.
  void Clear() {
    while (count_ > 0) {
      --count_;
      const Entry& e = entries_[count_];
      e.remove(e.event, e.handler);
    }
    entries_.clear();
  }

  bool empty() const { return count_ == 0; }
  int size() const { return static_cast<int>(count_); }

 private:
  // Every handler of the bus is a Delegate: a target, a method and a thunk, trivially copyable.
  static constexpr size_t kHandlerBytes = 4 * sizeof(void*);
  using Remove = void (*)(void* event, const void* handlerBytes);
  struct Entry {
    void* event;
    Remove remove;
    alignas(void*) unsigned char handler[kHandlerBytes];
  };

  // Makes room and writes the entry before the event hears of the handler: once the handler is
  // in, nothing can fail before the entry counts (count_ moves after the subscribe succeeded).
  template <class H>
  void Record(void* event, const H& handler, Remove remove) {
    static_assert(sizeof(H) <= kHandlerBytes && std::is_trivially_copyable_v<H>,
                  "a subscription set keeps handlers that are plain Delegates");
    entries_.resize(count_ + 1);
    Entry& e = entries_[count_];
    e.event = event;
    e.remove = remove;
    std::memcpy(e.handler, &handler, sizeof(H));
  }
  template <class H>
  static H Load(const void* bytes) {
    H h;
    std::memcpy(static_cast<void*>(&h), bytes, sizeof(H));
    return h;
  }

  std::vector<Entry> entries_;
  size_t count_ = 0;  // entries that were subscribed; an entry past it is a failed Add's leftover
};

}  // namespace Quillmark::Core
