// TQbXmlArena: the memory of one loaded element tree. Elements with their shared-pointer control
// blocks, attribute bytes and child lists are cut from large blocks and never freed one by one;
// the blocks go back at once when the last element made in the arena is gone.
//
// The arena counts the control blocks it handed out plus one for its maker: every element keeps
// the arena alive, and an element removed from its tree stays valid (and stays in the arena)
// for as long as anyone holds it. Child lists and attribute bytes need no count: they live only
// as long as their element.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory_resource>
#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#endif

namespace lnx {

class TQbXmlArena final : public std::pmr::memory_resource {
 public:
  // A new arena held once by its maker, who calls Release when done making.
  static TQbXmlArena* Create() { return new TQbXmlArena(); }
  TQbXmlArena(const TQbXmlArena&) = delete;
  TQbXmlArena& operator=(const TQbXmlArena&) = delete;

  void* Allocate(std::size_t bytes, std::size_t alignment) {
    std::size_t at = (used_ + alignment - 1) & ~(alignment - 1);
    if (at + bytes > size_) return AllocateInNewBlock(bytes, alignment);
    used_ = at + bytes;
    return block_ + at;
  }
  // Plain counting while the process has a single thread, as the shared pointers do.
  void AddRef() {
    if (SingleThreaded())
      refs_.store(refs_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    else
      refs_.fetch_add(1, std::memory_order_relaxed);
  }
  void Release() {
    std::size_t before;
    if (SingleThreaded()) {
      before = refs_.load(std::memory_order_relaxed);
      refs_.store(before - 1, std::memory_order_relaxed);
    } else {
      before = refs_.fetch_sub(1, std::memory_order_acq_rel);
    }
    if (before == 1) delete this;
  }
  // Bytes taken from the system so far.
  std::size_t ReservedBytes() const { return reserved_; }

 private:
  TQbXmlArena() = default;
  static bool SingleThreaded() {
#if __has_include(<sys/single_threaded.h>)
    return __libc_single_threaded != 0;
#else
    return false;
#endif
  }
  ~TQbXmlArena() override;
  void* AllocateInNewBlock(std::size_t bytes, std::size_t alignment);

  void* do_allocate(std::size_t bytes, std::size_t alignment) override { return Allocate(bytes, alignment); }
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  struct Block;
  Block* blocks_ = nullptr;
  char* block_ = nullptr;  // the data of the newest block
  std::size_t used_ = 0, size_ = 0, reserved_ = 0;
  std::atomic<std::size_t> refs_{1};
};

// The allocator for std::allocate_shared of elements in an arena: each control block counts
// once on the arena.
template <class T>
struct TQbXmlArenaAllocator {
  using value_type = T;
  TQbXmlArena* arena;

  explicit TQbXmlArenaAllocator(TQbXmlArena* a) : arena(a) {}
  template <class U>
  TQbXmlArenaAllocator(const TQbXmlArenaAllocator<U>& other) : arena(other.arena) {}

  T* allocate(std::size_t n) {
    arena->AddRef();
    return static_cast<T*>(arena->Allocate(n * sizeof(T), alignof(T)));
  }
  // Nothing touches the block after this: the arena may go with the last of them.
  void deallocate(T*, std::size_t) { arena->Release(); }

  template <class U>
  bool operator==(const TQbXmlArenaAllocator<U>& other) const {
    return arena == other.arena;
  }
};

}  // namespace lnx
