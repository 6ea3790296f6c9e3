// List adapter over a shared list: changes show on both sides, bad indices change nothing, and
// no change raises the data-changed notice by itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/ArrayAdapter.h"
#include "engine/Log.h"

namespace {

TEST(ArrayAdapterTest, TheAdapterAndItsCreatorShareOneList) {
  auto rows = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b"});
  ArrayAdapter<std::string> adapter(rows);
  int notices = 0;
  adapter.onNotifyDataSetChanged.Add([&] { ++notices; });

  adapter.AddItem("c");
  const std::vector<std::string> more{"d", "e"};
  adapter.AddMany(more);
  adapter.Insert(0, "z");
  EXPECT_EQ(*rows, (std::vector<std::string>{"z", "a", "b", "c", "d", "e"}));
  rows->push_back("f");
  EXPECT_EQ(adapter.GetCount(), 7);
  EXPECT_EQ(adapter.GetItem(6), "f");
  adapter.RemoveItem("b");
  adapter.RemoveItemAt(0);
  EXPECT_EQ(*rows, (std::vector<std::string>{"a", "c", "d", "e", "f"}));
  adapter.AddMany(*rows);  // its own rows: appended once, in order
  EXPECT_EQ(adapter.GetCount(), 10);
  EXPECT_EQ(adapter.GetItem(9), "f");
  EXPECT_EQ(notices, 0);
  adapter.NotifyDataSetChanged();
  EXPECT_EQ(notices, 1);
  adapter.Clear();
  EXPECT_TRUE(rows->empty());

  EXPECT_EQ(adapter.GetItemId(4), 4);
  EXPECT_EQ(adapter.GetModelType(4), 0);
  EXPECT_FALSE(adapter.HasStableIds());
}

TEST(ArrayAdapterTest, BadIndicesAndAnEmptyListChangeNothing) {
  engine::LogCapture log;
  log.Silence();
  ArrayAdapter<int> adapter(nullptr);  // no list given: one of its own
  adapter.RemoveItemAt(0);
  adapter.RemoveItem(3);
  EXPECT_EQ(adapter.GetCount(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);  // an empty list is quietly left alone

  adapter.AddItem(5);
  adapter.RemoveItemAt(4);
  adapter.Insert(-1, 9);
  adapter.Insert(3, 9);
  EXPECT_EQ(adapter.GetItem(2), 0);
  EXPECT_EQ(*adapter.dataList(), (std::vector<int>{5}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

}  // namespace
