#include "lenex/qb_xml_arena.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace lnx {

struct TQbXmlArena::Block {
  Block* previous;
  std::size_t size;
};

namespace {
// Large enough that the system's allocator maps each block apart and unused tails cost no memory.
constexpr std::size_t kBlockBytes = 1u << 20;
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
  auto* block = static_cast<Block*>(std::malloc(kHeader + data));
  if (!block) throw std::bad_alloc();
  block->previous = blocks_;
  block->size = data;
  blocks_ = block;
  block_ = reinterpret_cast<char*>(block) + kHeader;
  used_ = 0;
  size_ = data;
  reserved_ += kHeader + data;
  return Allocate(bytes, alignment);
}

}  // namespace lnx
