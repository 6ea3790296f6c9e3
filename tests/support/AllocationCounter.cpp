// Test support: replaces the global allocation functions with counting ones.
#include "support/AllocationCounter.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so allocations made by other files' static constructors are already
// counted.
std::atomic<std::uint64_t> g_allocations{0};
std::atomic<bool> g_trap{false};

// Runs before the malloc, so a failed attempt counts too. Nothing here may use new, or it would
// call itself without end.
void Count() {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (g_trap.load(std::memory_order_relaxed)) std::raise(SIGTRAP);
}

void* Allocate(std::size_t n) {
  Count();
  // malloc(0) may return null, which would be taken for exhausted memory, so zero becomes one
  // byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

std::uint64_t testsupport::AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
void testsupport::TrapAllocations(bool trap) { g_trap.store(trap, std::memory_order_relaxed); }

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
// Doesn't go through Allocate: its throw would end the program in a noexcept function.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  Count();
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  Count();
  return std::malloc(n ? n : 1);
}
// Pairs with the malloc behind each operator new above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
