#pragma once
// The ordered handler list behind every event: copy-on-write blocks with a reference count, so a
// call runs the list as it stood when the call began without copying anything. A call pins the
// current block; adding or removing while a block is pinned builds a new block for later calls,
// and otherwise edits in place. Owned by its event for the event's whole life; main thread only.
#include <cassert>
#include <cstdint>
#include <vector>

#include "core/Delegate.h"
#include "core/RaiseScope.h"

namespace Quillmark::Core {

template <class Signature>
class DelegateList;

template <class R, class... Ts>
class DelegateList<R(Ts...)> {
 public:
  using Item = Delegate<R(Ts...)>;

  constexpr DelegateList() = default;
  ~DelegateList() { Release(block_); }
  DelegateList(const DelegateList&) = delete;
  DelegateList& operator=(const DelegateList&) = delete;

  // Appends; an item already present is appended again and runs twice.
  void Add(const Item& item) {
    assert(item && "a null handler cannot be added");
    Writable().push_back(item);
  }
  // Removes the last occurrence; an absent item changes nothing. An emptied list is stored as none.
  void Remove(const Item& item) {
    assert(item && "a null handler cannot be removed");
    if (!block_) return;
    const auto& items = block_->items;
    size_t i = items.size();
    while (i > 0 && !(items[i - 1] == item)) --i;
    if (i == 0) return;
    if (items.size() == 1) {
      Clear();
      return;
    }
    auto& writable = Writable();
    writable.erase(writable.begin() + static_cast<std::ptrdiff_t>(i - 1));
  }
  void Clear() {
    Release(block_);
    block_ = nullptr;
  }
  bool empty() const { return block_ == nullptr; }
  int size() const { return block_ ? static_cast<int>(block_->items.size()) : 0; }
  int Count(const Item& item) const {
    int n = 0;
    if (block_)
      for (const Item& i : block_->items) n += (i == item);
    return n;
  }

  // Runs every item of the list as it stands now, in order. Changes made by the items show from
  // the next call on. An exception from an item ends the call and reaches the caller.
  void Invoke(detail::In<Ts>... args)
    requires std::is_void_v<R>
  {
    Block* b = block_;
    if (!b) return;
    detail::RaiseScope scope;
    Pin pin(b);
    const Item* it = b->items.data();
    const Item* end = it + b->items.size();
    for (; it != end; ++it) (*it)(args...);
  }
  // For queries: runs every item and returns what the last one returned, or `fallback` when the
  // list is empty.
  template <class Q = R>
    requires(!std::is_void_v<Q>)
  Q InvokeLast(Q fallback, detail::In<Ts>... args) {
    Block* b = block_;
    if (!b) return fallback;
    detail::RaiseScope scope;
    Pin pin(b);
    Q result = fallback;
    for (const Item& item : b->items) result = item(args...);
    return result;
  }

 private:
  struct Block {
    uint32_t refs = 1;  // the list itself plus every call running on this block
    std::vector<Item> items;
  };
  struct Pin {
    explicit Pin(Block* b) : block(b) { ++block->refs; }
    ~Pin() { Release(block); }
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;
    Block* block;
  };

  static void Release(Block* b) {
    if (b && --b->refs == 0) delete b;
  }
  // The items to edit: in place when no call is running on them, else a fresh copy.
  std::vector<Item>& Writable() {
    if (!block_) {
      block_ = new Block;
    } else if (block_->refs > 1) {
      Block* copy = new Block{1, block_->items};
      Release(block_);
      block_ = copy;
    }
    return block_->items;
  }

  Block* block_ = nullptr;
};

// A parameterless multicast action, the kind an event's creator uses as its destroy list.
using Action = DelegateList<void()>;

}  // namespace Quillmark::Core
