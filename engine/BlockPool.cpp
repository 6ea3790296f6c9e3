// Platform layer: the recycled blocks: free lists per size class, poisoned while idle under the
// address sanitizer so a stale pointer into a dropped frame is caught.
#include "engine/BlockPool.h"

#include <new>

#include <sanitizer/asan_interface.h>

namespace engine {

namespace {

constexpr std::size_t kClasses = 7;  // 64, 128, ... 4096 bytes
static_assert((BlockPool::kSmallestBlock << (kClasses - 1)) == BlockPool::kLargestBlock);
// A class that runs dry gets about this many bytes of new blocks at once, so the first busy
// moment of a session, not each new peak after it, pays for the room.
constexpr std::size_t kBatchBytes = 16 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct Lists {
  FreeBlock* free[kClasses] = {};
  BlockPool::Counts counts;
};
// Constant-initialised, so something made while other statics are set up finds it ready; never
// torn down, so a block dropped late in shutdown still has somewhere to go.
constinit Lists lists;

std::size_t ClassOf(std::size_t bytes) {
  std::size_t c = 0;
  while ((BlockPool::kSmallestBlock << c) < bytes) ++c;
  return c;
}

std::size_t BlockSize(std::size_t c) { return BlockPool::kSmallestBlock << c; }

void Push(std::size_t c, void* block) {
  ASAN_UNPOISON_MEMORY_REGION(block, sizeof(FreeBlock));
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = lists.free[c];
  lists.free[c] = freed;
  ++lists.counts.idle;
  ASAN_POISON_MEMORY_REGION(block, BlockSize(c));
}

void Grow(std::size_t c) {
  const std::size_t size = BlockSize(c);
  const std::size_t batch = size < kBatchBytes ? kBatchBytes / size : 1;
  for (std::size_t i = 0; i < batch; ++i) {
    Push(c, ::operator new(size));
    ++lists.counts.made;
  }
}

}  // namespace

void* BlockPool::Allocate(std::size_t bytes) {
  if (bytes > kLargestBlock) return ::operator new(bytes);
  const std::size_t c = ClassOf(bytes);
  if (!lists.free[c]) Grow(c);
  FreeBlock* block = lists.free[c];
  ASAN_UNPOISON_MEMORY_REGION(block, sizeof(FreeBlock));
  lists.free[c] = block->next;
  --lists.counts.idle;
  // Under the address sanitizer the unused tail of the block stays out of bounds.
  ASAN_UNPOISON_MEMORY_REGION(block, bytes);
  ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(block) + bytes, BlockSize(c) - bytes);
  return block;
}

void BlockPool::Release(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes > kLargestBlock) {
    ::operator delete(block, bytes);
    return;
  }
  Push(ClassOf(bytes), block);
}

BlockPool::Counts BlockPool::Blocks() { return lists.counts; }

}  // namespace engine
