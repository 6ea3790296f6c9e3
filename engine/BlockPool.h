// Platform layer: recycled memory for the small things made and dropped all through play: routine
// frames, the scheduler's records of routines, power-up timers.
#pragma once

#include <cstddef>

namespace engine {

// Blocks of a few size classes, kept on free lists once made, so a warm game makes and drops them
// without touching the heap. The first request makes a chunk of blocks in every class; after that
// the lists only grow (to the most blocks in use at once), a chunk at a time; a request above the
// largest class goes to the heap each time. The chunks go back to the heap at exit when no block
// is out. Not thread-safe: like the rest of the engine, it is used from the main thread only.
class BlockPool {
 public:
  static constexpr std::size_t kSmallestBlock = 64;
  static constexpr std::size_t kLargestBlock = 4096;
  // Chunks come from the heap and blocks are whole multiples of this, so each is aligned as the
  // heap aligns.
  static constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

  static void* Allocate(std::size_t bytes);
  // `bytes` is what was asked for when the block was allocated.
  static void Release(void* block, std::size_t bytes) noexcept;

  struct Counts {
    std::size_t made = 0;  // blocks taken from the heap so far
    std::size_t idle = 0;  // of them, waiting on the free lists
  };
  static Counts Blocks();
};

// An allocator over the pool, for containers and shared records.
template <class T>
struct PoolAllocator {
  static_assert(alignof(T) <= BlockPool::kAlignment, "over-aligned for the pool's blocks");
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { BlockPool::Release(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

}  // namespace engine
