// Recycled blocks: routine frames and the scheduler's records come back to their free lists and
// are handed out again; frames too big for the largest block go to the heap; a routine ended, stopped
// or destroyed half-way gives its frame back, nested ones included.
#include <gtest/gtest.h>

#include <array>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/BlockPool.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define RUNNER_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUNNER_LEAK_CHECKED 1
#endif
#endif
#if RUNNER_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

using namespace engine;

namespace {

// Awaited inside a routine: tells where its frame lives, and goes on at once.
struct FrameAddress {
  void** out;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> h) const noexcept {
    *out = h.address();
    return false;
  }
  void await_resume() const noexcept {}
};

Routine Small(void** frame, int steps) {
  co_await FrameAddress{frame};
  for (int i = 0; i < steps; ++i) co_yield nullptr;
}

// Lets memory be read and written by code the compiler cannot see.
void Escape(void* memory) { asm volatile("" : : "g"(memory) : "memory"); }

// Its array lives across a yield and escapes on both sides of it, so all of it is part of the
// frame: a compiler cannot shrink it to the one byte read back.
Routine Big(int& sum) {
  std::array<std::uint8_t, 2 * BlockPool::kLargestBlock> bytes{};
  bytes[0] = 1;
  Escape(bytes.data());
  co_yield nullptr;
  Escape(bytes.data());
  sum += bytes[0];
}

Routine Inner(int& done) {
  co_yield Wait::NextFrame();
  co_yield Wait::NextFrame();
  ++done;
}

Routine Outer(int& done) {
  co_yield Inner(done);
  co_yield Inner(done);
  ++done;
}

std::size_t Idle() { return BlockPool::Blocks().idle; }
std::size_t Made() { return BlockPool::Blocks().made; }

TEST(BlockPoolTest, AReleasedBlockIsTheNextHandedOutOfItsClassAndAllAreAligned) {
  for (std::size_t bytes : {std::size_t{1}, std::size_t{64}, std::size_t{65}, std::size_t{700}, BlockPool::kLargestBlock}) {
    SCOPED_TRACE(bytes);
    void* first = BlockPool::Allocate(bytes);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % BlockPool::kAlignment, 0u);
    BlockPool::Release(first, bytes);
    const std::size_t made = Made();
    testsupport::AllocationScope scope;
    void* again = BlockPool::Allocate(bytes);
    EXPECT_EQ(again, first);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(Made(), made);
    BlockPool::Release(again, bytes);
  }
}

// Which class a routine's frame falls in depends on the compiler; whichever it is, its first use
// (the first magnet of a run, say) must not reach the heap once the pool is in use.
TEST(BlockPoolTest, TheFirstRequestMakesRoomInEveryClass) {
  void* first = BlockPool::Allocate(1);
  std::array<void*, 7> blocks{};
  testsupport::AllocationScope scope;
  for (std::size_t c = 0; c < blocks.size(); ++c) blocks[c] = BlockPool::Allocate(BlockPool::kSmallestBlock << c);
  EXPECT_EQ(scope.Count(), 0u);
  for (std::size_t c = 0; c < blocks.size(); ++c) BlockPool::Release(blocks[c], BlockPool::kSmallestBlock << c);
  BlockPool::Release(first, 1);
}

// Idle blocks are poisoned, and the leak checker does not follow pointers through poisoned
// memory: the free lists alone would report every idle block but the first as lost.
TEST(BlockPoolTest, IdleBlocksAreNoLeakToTheLeakChecker) {
#if !RUNNER_LEAK_CHECKED
  GTEST_SKIP() << "built without the leak checker";
#else
  std::vector<void*> blocks;
  for (std::size_t bytes : {std::size_t{48}, std::size_t{200}, std::size_t{3000}})
    for (int i = 0; i < 40; ++i) blocks.push_back(BlockPool::Allocate(bytes));
  for (std::size_t i = 0; i < blocks.size(); ++i) BlockPool::Release(blocks[i], i < 40 ? 48 : i < 80 ? 200 : 3000);
  blocks = {};
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

TEST(BlockPoolTest, ABlockTooBigForTheLargestClassComesFromTheHeapEachTime) {
  const std::size_t bytes = BlockPool::kLargestBlock + 1;
  const BlockPool::Counts before = BlockPool::Blocks();
  for (int i = 0; i < 3; ++i) {
    testsupport::AllocationScope scope;
    void* p = BlockPool::Allocate(bytes);
    EXPECT_EQ(scope.Count(), 1u);
    BlockPool::Release(p, bytes);
  }
  EXPECT_EQ(Made(), before.made);
  EXPECT_EQ(Idle(), before.idle);
}

TEST(BlockPoolTest, ASharedRecordsBlockComesBackOnlyWhenItsLastWeakReferenceGoes) {
  struct Record {
    int value = 0;
  };
  std::allocate_shared<Record>(PoolAllocator<Record>());  // its class has blocks from now on
  const std::size_t idle = Idle();
  auto record = std::allocate_shared<Record>(PoolAllocator<Record>());
  EXPECT_EQ(Idle(), idle - 1);
  std::weak_ptr<Record> watcher = record;
  record.reset();
  // The control block stays for the watcher; no other record may take its place meanwhile.
  EXPECT_EQ(Idle(), idle - 1);
  EXPECT_TRUE(watcher.expired());
  watcher.reset();
  EXPECT_EQ(Idle(), idle);
}

TEST(BlockPoolTest, AFrameIsReusedByTheNextRoutineOfItsSize) {
  void* first = nullptr;
  {
    Routine r = Small(&first, 1);
    ASSERT_TRUE(r.MoveNext());
    ASSERT_NE(first, nullptr);
    while (r.MoveNext()) {
    }
  }
  const std::size_t made = Made();
  testsupport::AllocationScope scope;
  for (int i = 0; i < 100; ++i) {
    void* again = nullptr;
    Routine r = Small(&again, 2);
    r.MoveNext();
    EXPECT_EQ(again, first);
    // Dropped half-way: the frame goes back all the same.
  }
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_EQ(Made(), made);
}

TEST(BlockPoolTest, AFrameTooBigForTheLargestBlockComesFromTheHeapAndWorks) {
  int sum = 0;
  const BlockPool::Counts before = BlockPool::Blocks();
  for (int i = 0; i < 3; ++i) {
    testsupport::AllocationScope scope;
    Routine r = Big(sum);
    EXPECT_GE(scope.Count(), 1u);
    while (r.MoveNext()) {
    }
  }
  EXPECT_EQ(sum, 3);
  EXPECT_EQ(Made(), before.made);
  EXPECT_EQ(Idle(), before.idle);
}

struct Host : Component {};

class ScheduledBlocksTest : public testsupport::RuntimeTest {
 protected:
  Component& MakeHost() { return SceneObject::Create("host").AddComponent<Host>(); }
  // Starts an outer routine that runs two nested ones in turn, and steps until all three ended.
  void RunNested(Component& host, int& done) {
    done = 0;
    host.StartRoutine(Outer(done));
    StepUntil([&] { return done == 3; }, 20);
    Step();
  }
};

TEST_F(ScheduledBlocksTest, NestedRoutinesOnASchedulerTakeTheirBlocksBackOnceWarm) {
  Component& host = MakeHost();
  int done = 0;
  RunNested(host, done);
  ASSERT_EQ(done, 3);
  const BlockPool::Counts warm = BlockPool::Blocks();
  testsupport::AllocationScope scope;
  for (int i = 0; i < 20; ++i) {
    RunNested(host, done);
    EXPECT_EQ(done, 3);
  }
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_EQ(Made(), warm.made);
  // Frames and records alike are back on the free lists.
  EXPECT_EQ(Idle(), warm.idle);
}

TEST_F(ScheduledBlocksTest, ARoutineStoppedOrDestroyedHalfWayGivesItsBlocksBack) {
  struct Case {
    const char* what;
    void (*end)(Component& host, RoutineHandle routine);
  };
  const Case cases[] = {
      {"stopped by its handle", [](Component& host, RoutineHandle r) { host.StopRoutine(r); }},
      {"stopped with all of its owner's", [](Component& host, RoutineHandle) { host.StopAllRoutines(); }},
      {"its owner's object destroyed", [](Component& host, RoutineHandle) { DestroyImmediate(host.object()); }},
  };
  int done = 0;
  RunNested(MakeHost(), done);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Component& host = MakeHost();
    const std::size_t idle = Idle();
    RoutineHandle running = host.StartRoutine(Outer(done));
    Step();
    ASSERT_TRUE(running.IsRunning());
    EXPECT_LT(Idle(), idle);
    c.end(host, running);
    Step();
    EXPECT_FALSE(running.IsRunning());
    // The handle still holds the record's block; the frames, the outer's and the inner's, are back.
    const std::size_t whileHeld = Idle();
    running = {};
    EXPECT_GT(Idle(), whileHeld);
    EXPECT_EQ(Idle(), idle);
  }
}

TEST_F(ScheduledBlocksTest, AHandleKeptAfterItsRoutineEndedNeverSeesTheRoutineThatReusesTheMemory) {
  Component& host = MakeHost();
  int done = 0;
  const RoutineHandle first = host.StartRoutine(Inner(done));
  StepUntil([&] { return done == 1; }, 10);
  Step();
  ASSERT_FALSE(first.IsRunning());
  std::vector<RoutineHandle> later;
  for (int i = 0; i < 10; ++i) later.push_back(host.StartRoutine(Inner(done)));
  EXPECT_FALSE(first.IsRunning());
  for (const RoutineHandle& h : later) {
    EXPECT_TRUE(h.IsRunning());
    EXPECT_FALSE(h == first);
  }
}

}  // namespace
