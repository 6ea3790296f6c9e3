// Animation and sound: the clip-name lists of the runner's clip table keep their room when a
// shorter set replaces a longer one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/ClipNames.h"
#include "support/AllocationCounter.h"

namespace {

// Checks that a ClipNames list reuses its storage. Keep shortens the list but leaves the slots
// behind the new end filled with room, so Set can grow it back and Assign can copy a shorter list
// over a longer one, both without an allocation.
const std::vector<std::string> kLongSet = {"flypack_dodgeLeft_with_smoke", "flypack_dodgeRight_with_smoke"};

TEST(ClipNamesTest, AShorterSetKeepsTheLongerSetsRoomForItsReturn) {
  ClipNames names{"run"};
  for (std::size_t i = 0; i < kLongSet.size(); ++i) names.Set(i, kLongSet[i]);
  EXPECT_EQ(names, kLongSet);
  names.Set(0, "run");
  names.Keep(1);
  EXPECT_EQ(names, (std::vector<std::string>{"run"}));
  EXPECT_EQ(names.size(), 1u);

  // Counting starts once the short set is in place, so the scope sees just the return. Set(1, ...)
  // here writes at the index equal to the current length.
  testsupport::AllocationScope scope;
  for (std::size_t i = 0; i < kLongSet.size(); ++i) names.Set(i, kLongSet[i]);
  names.Keep(kLongSet.size());
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_EQ(names, kLongSet);
}

TEST(ClipNamesTest, AssignTakesTheOtherListsNamesAndLengthInPlace) {
  ClipNames names{"a_long_first_clip_name_here", "b", "c"};
  const ClipNames other{"x"};
  testsupport::AllocationScope scope;
  names.Assign(other);
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_EQ(names, other);
  EXPECT_FALSE(names.empty());
  names.Keep(0);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(names.begin(), names.end());
}

}  // namespace
