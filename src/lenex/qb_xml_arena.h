// TQbXmlArena: the memory of one loaded element tree. Elements with their shared-pointer control
// blocks (owners), attribute bytes and child lists are cut from large blocks and never freed one
// by one; the blocks go back at once when the last owner made in the arena is gone.
//
// The arena counts the owners it handed out plus one for its maker: every element keeps the
// arena alive, and an element removed from its tree stays valid (and stays in the arena) for as
// long as anyone holds it. Child lists and attribute bytes need no count: they live only as long
// as their element.
//
// Owners (each with its element inside) lie apart from everything else, one after the other in
// blocks of their own, so that the end of a tree can look at all of them in one pass (see
// TQbXmlElement). For that the arena also
// keeps the counts the elements tell it: the references in its elements' child lists to its own
// elements (links) and to anything else (foreign references).
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>
#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#endif

namespace lnx {

class TQbXmlArena final {
 public:
  // Blocks are this size and aligned to it; a request too large for one gets a block of its own.
  static constexpr std::size_t kBlockBytes = 2u << 20;

  // A new arena held once by its maker, who calls Release when done making.
  static TQbXmlArena* Create() { return new TQbXmlArena(); }
  // The arena of anything allocated in it but a large block of its own (found from its address).
  static TQbXmlArena* Of(const void* element);
  // Sets one of the arenas of this thread for as long as it lasts.
  template <TQbXmlArena*& (*Slot)()>
  class TSet {
   public:
    explicit TSet(TQbXmlArena* arena) : previous_(Slot()) { Slot() = arena; }
    ~TSet() { Slot() = previous_; }
    TSet(const TSet&) = delete;
    TSet& operator=(const TSet&) = delete;

   private:
    TQbXmlArena* previous_;
  };
  static TQbXmlArena*& CurrentSlot() {
    static thread_local TQbXmlArena* arena = nullptr;
    return arena;
  }
  static TQbXmlArena*& ListSlot() {
    static thread_local TQbXmlArena* arena = nullptr;
    return arena;
  }
  // The arena owners are made in, on this thread, while a TUse lasts.
  using TUse = TSet<&CurrentSlot>;
  static TQbXmlArena* Current() { return CurrentSlot(); }
  // The arena child lists are cut from on this thread while a TListUse lasts (none: the heap).
  // Only an element sets it, around the changes of its own list, so that a list is freed as it
  // was allocated.
  using TListUse = TSet<&ListSlot>;
  static TQbXmlArena* ListArena() { return ListSlot(); }
  TQbXmlArena(const TQbXmlArena&) = delete;
  TQbXmlArena& operator=(const TQbXmlArena&) = delete;

  void* Allocate(std::size_t bytes, std::size_t alignment) { return main_.Allocate(*this, bytes, alignment); }
  // An owner: counted as a hold on the arena and as live until FreeOwner.
  void* AllocateOwner(std::size_t bytes, std::size_t alignment);
  void FreeOwner(void* owner);

  // Plain counting while the process has a single thread, as the shared pointers do.
  void AddRef() { Add(refs_, 1); }
  // Drops `count` holds at once (owners let go of together).
  void Release(std::size_t count = 1) {
    if (Add(refs_, 0 - count) == count) delete this;
  }
  // Bytes taken from the system so far.
  std::size_t ReservedBytes() const { return reserved_; }

  // ---- what the end of a tree looks at
  std::size_t LiveOwners() const { return live_.load(std::memory_order_relaxed); }
  std::size_t Links() const { return links_; }
  std::size_t ForeignReferences() const { return foreign_; }
  void CountReferences(std::ptrdiff_t links, std::ptrdiff_t foreign) {
    links_ += static_cast<std::size_t>(links);
    foreign_ += static_cast<std::size_t>(foreign);
  }
  // Every owner is this many bytes (0: owners of more than one size were made; none are looked at).
  std::size_t OwnerBytes() const { return ownersUniform_ ? ownerBytes_ : 0; }
  // The owners made so far, in spans of whole owners; a freed owner's first word is null.
  struct TSpan {
    const char* begin;
    const char* end;
  };
  std::vector<TSpan> OwnerSpans() const;
  // Every live owner but one (of the element that goes last) is let go of together: their
  // elements end without a destructor call and their memory goes with the arena (which the one
  // left still holds).
  void ForgetOtherOwners();

 private:
  struct Block;
  // A run of blocks cut from the front, made ready (written to once) a part at a time.
  struct Region {
    Block* blocks = nullptr;
    char* data = nullptr;  // the data of the newest block
    std::size_t used = 0;
    std::size_t size = 0;  // the bytes of the data made ready so far

    void* Allocate(TQbXmlArena& arena, std::size_t bytes, std::size_t alignment) {
      std::size_t at = (used + alignment - 1) & ~(alignment - 1);
      if (at + bytes > size) return AllocateMore(arena, bytes, alignment);
      used = at + bytes;
      return data + at;
    }
    // Past the part of the block made ready so far: readies more of it, or takes a new block.
    void* AllocateMore(TQbXmlArena& arena, std::size_t bytes, std::size_t alignment);
  };

  TQbXmlArena() = default;
  static bool SingleThreaded() {
#if __has_include(<sys/single_threaded.h>)
    return __libc_single_threaded != 0;
#else
    return false;
#endif
  }
  // Adds and answers the value before.
  static std::size_t Add(std::atomic<std::size_t>& counter, std::size_t delta) {
    if (SingleThreaded()) {
      std::size_t before = counter.load(std::memory_order_relaxed);
      counter.store(before + delta, std::memory_order_relaxed);
      return before;
    }
    return counter.fetch_add(delta, std::memory_order_acq_rel);
  }
  ~TQbXmlArena();
  // A block of `total` bytes at the head of `chain`; `ready`: the bytes of it written to already.
  Block* NewBlock(std::size_t total, Block*& chain, std::size_t& ready);
  void* AllocateInOwnBlock(std::size_t bytes, std::size_t alignment);

  static const std::size_t kHeader;  // the bytes of a block before its data
  Region main_;
  Region owners_;
  Block* large_ = nullptr;  // blocks of a single large request each
  std::size_t reserved_ = 0;
  std::atomic<std::size_t> refs_{1};
  std::atomic<std::size_t> live_{0};
  std::size_t links_ = 0;
  std::size_t foreign_ = 0;
  std::size_t ownerBytes_ = 0;
  bool ownersUniform_ = true;
};

// The allocator of elements made with their owners (std::allocate_shared) in the arena of the
// current TUse. It carries no state, so the owners are no larger than std::make_shared's.
template <class T>
struct TQbXmlArenaAllocator {
  using value_type = T;

  TQbXmlArenaAllocator() = default;
  template <class U>
  TQbXmlArenaAllocator(const TQbXmlArenaAllocator<U>&) {}

  T* allocate(std::size_t n) {
    return static_cast<T*>(TQbXmlArena::Current()->AllocateOwner(n * sizeof(T), alignof(T)));
  }
  // Nothing touches the owner after this: the arena may go with the last of them.
  void deallocate(T* p, std::size_t) { TQbXmlArena::Of(p)->FreeOwner(p); }

  template <class U>
  bool operator==(const TQbXmlArenaAllocator<U>&) const {
    return true;
  }
};

}  // namespace lnx
