#include "lenex/qb_xml_arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace lnx {

struct TQbXmlArena::Block {
  Block* previous;
  std::size_t size;
  TQbXmlArena* arena;
};

thread_local TQbXmlArena* TQbXmlArena::current_ = nullptr;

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

TQbXmlArena* TQbXmlArena::Of(const void* element) {
  auto address = reinterpret_cast<std::uintptr_t>(element) & ~(std::uintptr_t{kBlockBytes} - 1);
  return reinterpret_cast<const Block*>(address)->arena;
}

TQbXmlArena::~TQbXmlArena() {
  while (blocks_) {
    Block* previous = blocks_->previous;
    std::free(blocks_);
    blocks_ = previous;
  }
}

void* TQbXmlArena::AllocateMore(std::size_t bytes, std::size_t alignment) {
  if (bytes + alignment > (kBlockBytes - kHeader) / 4) return AllocateInOwnBlock(bytes, alignment);
  std::size_t at = (used_ + alignment - 1) & ~(alignment - 1);
  if (!block_ || at + bytes > kBlockBytes - kHeader) {
    auto* block = static_cast<Block*>(std::aligned_alloc(kBlockBytes, kBlockBytes));
    if (!block) throw std::bad_alloc();
    *block = {blocks_, kBlockBytes - kHeader, this};
    blocks_ = block;
    block_ = reinterpret_cast<char*>(block) + kHeader;
    used_ = at = 0;
    size_ = 0;
    reserved_ += kBlockBytes;
  }
  // Ready up to the step boundary (counted from the block's start) past the request.
  char* start = block_ - kHeader;
  std::size_t ready = kHeader + size_;
  std::size_t wanted = std::min(kBlockBytes, (kHeader + at + bytes + kReadyStep - 1) / kReadyStep * kReadyStep);
  MakeReady(start + (ready + 4095) / 4096 * 4096, start + wanted);
  size_ = wanted - kHeader;
  return Allocate(bytes, alignment);
}

// A large child list or attribute text: a block of its own, leaving the current one current.
void* TQbXmlArena::AllocateInOwnBlock(std::size_t bytes, std::size_t alignment) {
  std::size_t total = (kHeader + bytes + alignment + kBlockBytes - 1) / kBlockBytes * kBlockBytes;
  auto* block = static_cast<Block*>(std::aligned_alloc(kBlockBytes, total));
  if (!block) throw std::bad_alloc();
  *block = {blocks_, total - kHeader, this};
  blocks_ = block;
  reserved_ += total;
  auto start = reinterpret_cast<std::uintptr_t>(block) + kHeader;
  return reinterpret_cast<void*>((start + alignment - 1) & ~(std::uintptr_t{alignment} - 1));
}

}  // namespace lnx
