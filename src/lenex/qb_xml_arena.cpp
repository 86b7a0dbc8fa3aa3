#include "lenex/qb_xml_arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

#include "lenex/model/qb_xml_element_intf.h"

namespace lnx {

struct TQbXmlArena::Block {
  Block* previous;
  std::size_t size;
  TQbXmlArena* arena;
};


void* AllocateChildList(std::size_t bytes) {
  if (TQbXmlArena* arena = TQbXmlArena::ListArena()) return arena->Allocate(bytes, alignof(TQbXmlElementPtr));
  return ::operator new(bytes);
}
void FreeChildList(void* list, std::size_t bytes) {
  (void)bytes;
  if (!TQbXmlArena::ListArena()) ::operator delete(list);
}

// Blocks are mapped apart by the system's allocator and made ready (their pages written to
// once, in one call) a part at a time as the tree grows: a large tree costs a few calls instead
// of a page fault per 4 KB, and no more memory than it fills. Every small allocation lies in the
// first kBlockBytes of its block, so the block (and its arena) is found by rounding the address
// down.
const std::size_t TQbXmlArena::kHeader =
    (sizeof(Block) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);

namespace {
constexpr std::size_t kReadyStep = 256u << 10;

// Makes [from, to) of a block ready; where the system cannot, its pages fault in one by one.
void MakeReady(char* from, char* to) {
#if defined(MADV_POPULATE_WRITE)
  if (to > from) madvise(from, static_cast<std::size_t>(to - from), MADV_POPULATE_WRITE);
#else
  (void)from, (void)to;
#endif
}
}  // namespace

// Blocks of arenas that ended wait here for the next tree (the next document, or the same one
// opened again), with their pages still written to: taking them costs no page faults. Their
// pages are marked free for the system to take back when it needs memory; until then, writing to
// them again keeps them.
class BlockPool {
#if defined(__SANITIZE_ADDRESS__)
  static constexpr bool kKeepBlocks = false;  // a use after the end of an arena must be caught
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  static constexpr bool kKeepBlocks = false;
#else
  static constexpr bool kKeepBlocks = true;
#endif
#else
  static constexpr bool kKeepBlocks = true;
#endif

 public:
  static BlockPool& Instance() {
    static BlockPool* pool = new BlockPool();  // never destroyed: arenas may end at exit
    return *pool;
  }
  // A block of kBlockBytes, and how many of its first bytes are written to already.
  void* Take(std::size_t& ready) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!kept_.empty()) {
        Kept k = kept_.back();
        kept_.pop_back();
        ready = k.ready;
        return k.block;
      }
    }
    ready = 0;
    return std::aligned_alloc(TQbXmlArena::kBlockBytes, TQbXmlArena::kBlockBytes);
  }
  void GiveBack(void* block, std::size_t ready) {
    if (kKeepBlocks) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (kept_.size() < kKeptBlocks) {
#if defined(MADV_FREE)
        std::size_t pages = ready / 4096 * 4096;
        if (pages > 4096) madvise(static_cast<char*>(block) + 4096, pages - 4096, MADV_FREE);
#endif
        kept_.push_back({block, ready});
        return;
      }
    }
    std::free(block);
  }

 private:
  static constexpr std::size_t kKeptBlocks = 64;
  struct Kept {
    void* block;
    std::size_t ready;
  };
  std::mutex mutex_;
  std::vector<Kept> kept_;
};

TQbXmlArena* TQbXmlArena::Of(const void* element) {
  auto address = reinterpret_cast<std::uintptr_t>(element) & ~(std::uintptr_t{kBlockBytes} - 1);
  return reinterpret_cast<const Block*>(address)->arena;
}

TQbXmlArena::~TQbXmlArena() {
  for (Region* region : {&main_, &owners_}) {
    for (Block* b = region->blocks; b;) {
      Block* previous = b->previous;
      BlockPool::Instance().GiveBack(b, b == region->blocks ? kHeader + region->size : kBlockBytes);
      b = previous;
    }
  }
  for (Block* b = large_; b;) {
    Block* previous = b->previous;
    std::free(b);
    b = previous;
  }
}

TQbXmlArena::Block* TQbXmlArena::NewBlock(std::size_t total, Block*& chain, std::size_t& ready) {
  void* memory = total == kBlockBytes ? BlockPool::Instance().Take(ready) : std::aligned_alloc(kBlockBytes, total);
  if (total != kBlockBytes) ready = 0;
  if (!memory) throw std::bad_alloc();
  auto* block = static_cast<Block*>(memory);
  *block = {chain, total - kHeader, this};
  chain = block;
  reserved_ += total;
  return block;
}

void* TQbXmlArena::Region::AllocateMore(TQbXmlArena& arena, std::size_t bytes, std::size_t alignment) {
  if (bytes + alignment > (kBlockBytes - kHeader) / 4) return arena.AllocateInOwnBlock(bytes, alignment);
  std::size_t at = (used + alignment - 1) & ~(alignment - 1);
  if (!data || at + bytes > kBlockBytes - kHeader) {
    if (blocks) blocks->size = used;  // what a full block holds
    std::size_t ready = 0;
    data = reinterpret_cast<char*>(arena.NewBlock(kBlockBytes, blocks, ready)) + kHeader;
    used = at = 0;
    size = ready > kHeader ? ready - kHeader : 0;
    if (at + bytes <= size) return Allocate(arena, bytes, alignment);
  }
  // Ready up to the step boundary (counted from the block's start) past the request.
  char* start = data - kHeader;
  std::size_t ready = kHeader + size;
  std::size_t wanted = std::min(kBlockBytes, (kHeader + at + bytes + kReadyStep - 1) / kReadyStep * kReadyStep);
  MakeReady(start + (ready + 4095) / 4096 * 4096, start + wanted);
  size = wanted - kHeader;
  return Allocate(arena, bytes, alignment);
}

// A large child list or attribute text: a block of its own, leaving the current one current.
void* TQbXmlArena::AllocateInOwnBlock(std::size_t bytes, std::size_t alignment) {
  std::size_t total = (kHeader + bytes + alignment + kBlockBytes - 1) / kBlockBytes * kBlockBytes;
  std::size_t ready;
  Block* block = NewBlock(total, large_, ready);
  auto start = reinterpret_cast<std::uintptr_t>(block) + kHeader;
  return reinterpret_cast<void*>((start + alignment - 1) & ~(std::uintptr_t{alignment} - 1));
}

void* TQbXmlArena::AllocateOwner(std::size_t bytes, std::size_t alignment) {
  if (ownerBytes_ == 0) ownerBytes_ = bytes;
  if (bytes != ownerBytes_ || bytes > 256 || alignment > alignof(std::max_align_t) || bytes % alignment != 0)
    ownersUniform_ = false;
  void* owner = owners_.Allocate(*this, bytes, alignment);
  AddRef();
  Add(live_, 1);
  return owner;
}

void TQbXmlArena::FreeOwner(void* owner) {
  static_cast<void**>(owner)[0] = nullptr;  // looked at no more
  Add(live_, std::size_t{0} - 1);
  Release();
}

std::vector<TQbXmlArena::TSpan> TQbXmlArena::OwnerSpans() const {
  std::vector<TSpan> spans;
  for (const Block* b = owners_.blocks; b; b = b->previous) {
    const char* begin = reinterpret_cast<const char*>(b) + kHeader;
    std::size_t used = b == owners_.blocks ? owners_.used : b->size;
    spans.push_back({begin, begin + used});
  }
  return spans;
}

void TQbXmlArena::ForgetOtherOwners() {
  // The owners let go of keep the counts they had (one shared pointer, no weak one), so a later
  // look at the owners of an arena its maker still holds passes over them as it should.
  std::size_t others = LiveOwners() - 1;
  links_ = foreign_ = 0;
  live_.store(1, std::memory_order_relaxed);
  Release(others);
}

}  // namespace lnx
