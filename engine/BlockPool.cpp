// Platform layer: the recycled blocks: free lists per size class over chunks of blocks, poisoned
// while idle under the address sanitizer so a stale pointer into a dropped frame is caught.
#include "engine/BlockPool.h"

#include <cstdlib>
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

// One heap allocation holding a batch of blocks after this header. The header is never poisoned:
// the chain of chunks keeps every block reachable for the leak checker, whose scan skips the
// poisoned links of the free lists.
struct alignas(BlockPool::kAlignment) Chunk {
  Chunk* next;
  std::size_t bytes;
};

struct Lists {
  FreeBlock* free[kClasses] = {};
  Chunk* chunks = nullptr;
  BlockPool::Counts counts;
  // Set once the chunks went back to the heap at exit; later requests go to the heap directly.
  bool closed = false;
  bool releaseAtExit = false;
};
// Constant-initialised, so something made while other statics are set up finds it ready.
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

// At exit the chunks go back to the heap, but only when every block is idle: a block still out
// belongs to something torn down later, which will hand it back into a chunk that must still be
// there.
void ReleaseChunks() {
  if (lists.counts.idle != lists.counts.made) return;
  for (Chunk* chunk = lists.chunks; chunk;) {
    Chunk* next = chunk->next;
    ASAN_UNPOISON_MEMORY_REGION(chunk, chunk->bytes);
    ::operator delete(chunk);
    chunk = next;
  }
  lists = Lists{};
  lists.closed = true;
}

void Grow(std::size_t c) {
  const std::size_t size = BlockSize(c);
  const std::size_t batch = size < kBatchBytes ? kBatchBytes / size : 1;
  const std::size_t bytes = sizeof(Chunk) + batch * size;
  auto* chunk = static_cast<Chunk*>(::operator new(bytes));
  chunk->next = lists.chunks;
  chunk->bytes = bytes;
  lists.chunks = chunk;
  if (!lists.releaseAtExit) {
    lists.releaseAtExit = true;
    std::atexit(ReleaseChunks);
  }
  char* first = reinterpret_cast<char*>(chunk) + sizeof(Chunk);
  for (std::size_t i = 0; i < batch; ++i) {
    Push(c, first + i * size);
    ++lists.counts.made;
  }
}

}  // namespace

void* BlockPool::Allocate(std::size_t bytes) {
  if (bytes > kLargestBlock || lists.closed) return ::operator new(bytes);
  // The first request makes room in every class: which class a routine's frame falls in is the
  // compiler's choice, and the first use of one must not wait for the middle of a run.
  if (!lists.chunks)
    for (std::size_t c = 0; c < kClasses; ++c) Grow(c);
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
  // After the exit release nothing handed out is a pool block: every one was idle then.
  if (bytes > kLargestBlock || lists.closed) {
    ::operator delete(block);
    return;
  }
  Push(ClassOf(bytes), block);
}

BlockPool::Counts BlockPool::Blocks() { return lists.counts; }

}  // namespace engine
