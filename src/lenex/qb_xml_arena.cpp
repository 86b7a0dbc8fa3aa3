#include "lenex/qb_xml_arena.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace lnx {

struct TQbXmlArena::Block {
  Block* previous;
  std::size_t size;
};

namespace {
// Blocks are mapped apart by the system's allocator (unused tails cost no memory) and are
// aligned for huge pages where the system offers them: a large tree then costs a few page
// faults instead of one per 4 KB.
constexpr std::size_t kBlockBytes = 2u << 20;
}  // namespace

TQbXmlArena::~TQbXmlArena() {
  while (blocks_) {
    Block* previous = blocks_->previous;
    std::free(blocks_);
    blocks_ = previous;
  }
}

void* TQbXmlArena::AllocateInNewBlock(std::size_t bytes, std::size_t alignment) {
  constexpr std::size_t kHeader = (sizeof(Block) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
  std::size_t data = std::max(kBlockBytes - kHeader, bytes + alignment);
  std::size_t total = (kHeader + data + kBlockBytes - 1) / kBlockBytes * kBlockBytes;
  auto* block = static_cast<Block*>(std::aligned_alloc(kBlockBytes, total));
  if (!block) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
  madvise(block, total, MADV_HUGEPAGE);
#endif
  data = total - kHeader;
  block->previous = blocks_;
  block->size = data;
  blocks_ = block;
  block_ = reinterpret_cast<char*>(block) + kHeader;
  used_ = 0;
  size_ = data;
  reserved_ += total;
  return Allocate(bytes, alignment);
}

}  // namespace lnx
