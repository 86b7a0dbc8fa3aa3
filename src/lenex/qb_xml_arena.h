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
  // Blocks are this size and aligned to it; a request too large for one gets a block of its own.
  static constexpr std::size_t kBlockBytes = 2u << 20;

  // A new arena held once by its maker, who calls Release when done making. The child lists of an
  // unwatched arena's elements change without counting in ChildListGeneration: for a tree that
  // is made, written and dropped, which no cache over a tree's shape ever sees.
  static TQbXmlArena* Create(bool watched = true) { return new TQbXmlArena(watched); }
  bool Watched() const { return watched_; }
  // The arena of an element made with TQbXmlArenaAllocator (found from its address, so that the
  // control blocks need not carry it).
  static TQbXmlArena* Of(const void* element);
  // The arena TQbXmlArenaAllocator makes elements in, on this thread, while a TUse lasts.
  class TUse {
   public:
    explicit TUse(TQbXmlArena* arena) : previous_(current_) { current_ = arena; }
    ~TUse() { current_ = previous_; }
    TUse(const TUse&) = delete;
    TUse& operator=(const TUse&) = delete;

   private:
    TQbXmlArena* previous_;
  };
  static TQbXmlArena* Current() { return current_; }
  TQbXmlArena(const TQbXmlArena&) = delete;
  TQbXmlArena& operator=(const TQbXmlArena&) = delete;

  void* Allocate(std::size_t bytes, std::size_t alignment) {
    std::size_t at = (used_ + alignment - 1) & ~(alignment - 1);
    if (at + bytes > size_) return AllocateMore(bytes, alignment);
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
  explicit TQbXmlArena(bool watched) : watched_(watched) {}
  static bool SingleThreaded() {
#if __has_include(<sys/single_threaded.h>)
    return __libc_single_threaded != 0;
#else
    return false;
#endif
  }
  ~TQbXmlArena() override;
  // Past the part of the block made ready so far: readies more of it, or takes a new block.
  void* AllocateMore(std::size_t bytes, std::size_t alignment);
  void* AllocateInOwnBlock(std::size_t bytes, std::size_t alignment);
  static thread_local TQbXmlArena* current_;

  void* do_allocate(std::size_t bytes, std::size_t alignment) override { return Allocate(bytes, alignment); }
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  struct Block;
  static const std::size_t kHeader;  // the bytes of a block before its data
  Block* blocks_ = nullptr;
  char* block_ = nullptr;  // the data of the newest block
  std::size_t used_ = 0;
  std::size_t size_ = 0;  // the bytes of the data made ready (written to once) so far
  std::size_t reserved_ = 0;
  std::atomic<std::size_t> refs_{1};
  bool watched_ = true;
};

// The allocator for std::allocate_shared of elements in the arena of the current TUse: each
// control block counts once on the arena. It carries no state, so the control blocks are no
// larger than those of std::make_shared.
template <class T>
struct TQbXmlArenaAllocator {
  using value_type = T;

  TQbXmlArenaAllocator() = default;
  template <class U>
  TQbXmlArenaAllocator(const TQbXmlArenaAllocator<U>&) {}

  T* allocate(std::size_t n) {
    TQbXmlArena* arena = TQbXmlArena::Current();
    arena->AddRef();
    return static_cast<T*>(arena->Allocate(n * sizeof(T), alignof(T)));
  }
  // Nothing touches the block after this: the arena may go with the last of them.
  void deallocate(T* p, std::size_t) { TQbXmlArena::Of(p)->Release(); }

  template <class U>
  bool operator==(const TQbXmlArenaAllocator<U>&) const {
    return true;
  }
};

}  // namespace lnx
