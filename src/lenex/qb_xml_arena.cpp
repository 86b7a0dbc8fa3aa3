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

// Blocks are mapped apart by the system's allocator (unused tails cost no memory) and are
// aligned for huge pages where the system offers them: a large tree then costs a few page
// faults instead of one per 4 KB. Every small allocation lies in the first kBlockBytes of its
// block, so the block (and its arena) is found by rounding the address down.
const std::size_t TQbXmlArena::kHeader =
    (sizeof(Block) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);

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

void* TQbXmlArena::AllocateInNewBlock(std::size_t bytes, std::size_t alignment) {
  if (bytes + alignment > (kBlockBytes - kHeader) / 4) return AllocateInOwnBlock(bytes, alignment);
  auto* block = static_cast<Block*>(std::aligned_alloc(kBlockBytes, kBlockBytes));
  if (!block) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
  madvise(block, kBlockBytes, MADV_HUGEPAGE);
#endif
  *block = {blocks_, kBlockBytes - kHeader, this};
  blocks_ = block;
  block_ = reinterpret_cast<char*>(block) + kHeader;
  used_ = 0;
  size_ = kBlockBytes - kHeader;
  reserved_ += kBlockBytes;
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
