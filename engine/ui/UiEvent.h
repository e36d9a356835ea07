#pragma once
// A list of handlers for one UI event (a button's click, a slider's value change). Owned by the
// component that raises it. Handlers may add or remove handlers, themselves included, while the
// event is being raised: additions run from the next raise on, removals take effect at once.
// A handler bound to an owner object is skipped and dropped once that owner is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/World.h"

namespace engine {

using UiHandlerId = uint64_t;

template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for Remove. With an owner, the handler dies with it.
  UiHandlerId Add(Handler fn, const Object* owner = nullptr) {
    auto e = std::make_shared<Entry>();
    e->id = ++lastId_;
    e->fn = std::move(fn);
    if (owner) e->owner = owner->LifeTokenOf();
    e->bound = owner != nullptr;
    entries_.push_back(std::move(e));
    return lastId_;
  }
  bool Remove(UiHandlerId id) {
    for (auto& e : entries_)
      if (e->id == id && !e->removed) {
        e->removed = true;
        Compact();
        return true;
      }
    return false;
  }
  void Clear() {
    for (auto& e : entries_) e->removed = true;
    Compact();
  }
  int Count() const {
    int n = 0;
    for (auto& e : entries_) n += Live(*e) ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    ++depth_;
    const size_t n = entries_.size();  // handlers added meanwhile wait for the next raise
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
      std::shared_ptr<Entry> e = entries_[i];  // keeps the handler alive if it removes itself
      if (!Live(*e)) continue;
      World::Guard("UI event handler", [&] { e->fn(args...); });
    }
    --depth_;
    Compact();
  }

 private:
  struct Entry {
    UiHandlerId id = 0;
    Handler fn;
    std::shared_ptr<LifeToken> owner;
    bool bound = false;
    bool removed = false;
  };
  static bool Live(const Entry& e) { return !e.removed && (!e.bound || (e.owner && e.owner->target)); }
  void Compact() {
    if (depth_ > 0) return;  // the raise in progress indexes the list
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !Live(*e); });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  UiHandlerId lastId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
