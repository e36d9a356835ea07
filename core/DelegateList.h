#pragma once
// The ordered handler list behind every event: one block holds a small header and the handlers,
// so a call walks the list as it stood when the call began without copying anything. While any
// raise is running, adding or removing builds a new block for later calls and the old one waits
// (RaiseScope) until the outermost raise has returned; otherwise edits happen in place. Owned by
// its event for the event's whole life; main thread only.
//
// An empty handler (null target, method or function) is refused by Add and Remove with
// std::invalid_argument before the list changes, in every build: accepted, it would crash the
// next raise far from the code that subscribed it.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>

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
    if (!item) throw std::invalid_argument("a null handler cannot be added to an event");
    Block* b = Writable(1);
    ::new (static_cast<void*>(ItemsOf(b) + b->count)) Item(item);
    ++b->count;
  }
  // Removes the last occurrence; an absent item changes nothing. An emptied list is stored as none.
  void Remove(const Item& item) {
    if (!item) throw std::invalid_argument("a null handler cannot be removed from an event");
    if (!block_) return;
    uint32_t i = block_->count;
    const Item* items = ItemsOf(block_);
    while (i > 0 && !(items[i - 1] == item)) --i;
    if (i == 0) return;
    if (block_->count == 1) {
      Clear();
      return;
    }
    Block* b = Writable(0);
    Item* at = ItemsOf(b);
    std::copy(at + i, at + b->count, at + i - 1);
    --b->count;
  }
  void Clear() {
    Release(block_);
    block_ = nullptr;
  }
  bool empty() const { return block_ == nullptr; }
  int size() const { return block_ ? static_cast<int>(block_->count) : 0; }
  int Count(const Item& item) const {
    int n = 0;
    if (block_)
      for (const Item* it = ItemsOf(block_), *end = it + block_->count; it != end; ++it)
        n += (*it == item);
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
    for (const Item *it = ItemsOf(b), *end = it + b->count; it != end; ++it) (*it)(args...);
  }
  // For queries: runs every item and returns what the last one returned, or `fallback` when the
  // list is empty.
  template <class Q = R>
    requires(!std::is_void_v<Q>)
  Q InvokeLast(Q fallback, detail::In<Ts>... args) {
    Block* b = block_;
    if (!b) return fallback;
    detail::RaiseScope scope;
    Q result = fallback;
    for (const Item *it = ItemsOf(b), *end = it + b->count; it != end; ++it) result = (*it)(args...);
    return result;
  }

 private:
  static_assert(std::is_trivially_copyable_v<Item> && std::is_trivially_destructible_v<Item>);

  // One allocation: this header, then `capacity` items.
  struct alignas(Item) Block {
    uint32_t count;
    uint32_t capacity;
  };
  static Item* ItemsOf(Block* b) { return std::launder(reinterpret_cast<Item*>(b + 1)); }
  static const Item* ItemsOf(const Block* b) {
    return std::launder(reinterpret_cast<const Item*>(b + 1));
  }
  static Block* NewBlock(uint32_t capacity) {
    void* memory = ::operator new(sizeof(Block) + capacity * sizeof(Item));
    return ::new (memory) Block{0, capacity};
  }
  // A raise running now may be walking `b`: then it is freed after the outermost raise.
  static void Release(Block* b) {
    if (!b) return;
    if (detail::raiseDepth > 0)
      detail::RetireBlock(b);
    else
      ::operator delete(b);
  }
  // A block to edit with room for `extra` more items: the current one when no raise is running
  // and it has the room, else a fresh copy.
  Block* Writable(uint32_t extra) {
    uint32_t count = block_ ? block_->count : 0;
    uint32_t needed = count + extra;
    if (block_ && detail::raiseDepth == 0 && block_->capacity >= needed) return block_;
    Block* copy = NewBlock(std::max<uint32_t>({4u, needed, 2 * count}));
    if (block_) {
      std::uninitialized_copy_n(ItemsOf(block_), count, ItemsOf(copy));
      copy->count = count;
      Release(block_);
    }
    block_ = copy;
    return copy;
  }

  Block* block_ = nullptr;
};

// A parameterless multicast action, the kind an event's creator uses as its destroy list.
using Action = DelegateList<void()>;

}  // namespace Quillmark::Core
