// Test support: counts heap allocations, so tests can check that a steady frame allocates nothing.
#pragma once

#include <cstdint>

namespace testsupport {

std::uint64_t AllocationCount();

// For hunting an allocation down: while set, every allocation raises SIGTRAP, so a run under
// `gdb -batch -ex run -ex bt` stops with its stack.
void TrapAllocations(bool trap);

// Allocations made between construction and Count().
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  std::uint64_t Count() const { return AllocationCount() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace testsupport
