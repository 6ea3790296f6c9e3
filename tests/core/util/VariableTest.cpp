// Observable values: one notice per change, and a flag held by any number of holders.
#include <gtest/gtest.h>

#include <vector>

#include "core/util/Variable.h"
#include "core/util/VariableBool.h"

namespace {

TEST(VariableTest, AWriteRaisesOnlyWhenTheValueChanges) {
  Variable<bool> v(false);
  std::vector<bool> heard;
  v.OnChange.Add([&](bool b) { heard.push_back(b); });
  v.SetValue(true);
  v.SetValue(true);
  EXPECT_EQ(heard, (std::vector<bool>{true}));
  v.SetValue(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  // Both calls raise the notice without a write, each with the current value, which adds two more
  // false entries.
  v.FireOnChange();
  v.NotifyOnChange();
  EXPECT_EQ(heard, (std::vector<bool>{true, false, false, false}));
  EXPECT_FALSE(v.Value());
}

TEST(VariableTest, ASubscriberThatWritesAgainReentersTheVariable) {
  Variable<int> v(0);
  std::vector<int> heard;
  // Each notice writes again from inside the previous one. The new value must be stored before the
  // notice goes out; stored afterwards, the outer write would put 3 back over the final 0. The
  // test x > 0 ends the chain.
  v.OnChange.Add([&](int x) {
    heard.push_back(x);
    if (x > 0) v.SetValue(x - 1);
  });
  v.SetValue(3);
  EXPECT_EQ(heard, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(v.Value(), 0);
}

TEST(VariableBoolTest, TheFlagHoldsWhileAnyHolderHoldsIt) {
  VariableBool flag;
  std::vector<bool> heard;
  flag.OnChange.Add([&](bool b) { heard.push_back(b); });
  // Holders are told apart by address alone; the values of these integers play no part.
  int roll = 0, magnet = 0;
  flag.Add(&roll);
  flag.Add(&magnet);
  flag.Add(&roll);  // already a holder
  EXPECT_TRUE(flag.Value());
  EXPECT_EQ(heard, (std::vector<bool>{true}));
  flag.Remove(&magnet);
  EXPECT_TRUE(flag.Value());
  EXPECT_EQ(heard.size(), 1u);
  flag.Remove(&roll);  // one removal for the twice-added holder
  EXPECT_FALSE(flag.Value());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  flag.Remove(&roll);  // not a holder any more: nothing
  EXPECT_EQ(heard.size(), 2u);

  flag.Add(&roll);
  flag.Add(&magnet);
  // Clearing drops both holders at once but raises a single false notice, since the flag changes
  // only once.
  flag.Clear();
  EXPECT_FALSE(flag.Value());
  EXPECT_EQ(flag.HolderCount(), 0);
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
