// Layer table: numbers by name, a logged error and -1 for a missing layer, and a fresh table
// for each runtime.
#include <gtest/gtest.h>

#include "core/util/Layers.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "support/RuntimeFixture.h"

namespace {

using LayersTest = testsupport::RuntimeTest;

TEST_F(LayersTest, TheTableLooksUpEachLayerAndLogsTheMissingOnes) {
  engine::Layer::Table().SetName(9, "Character");
  engine::Layer::Table().SetName(12, "3DGUI");
  engine::LogCapture log;
  log.Silence();
  Layers::Init();
  const Layers& l = Layers::Instance();
  EXPECT_EQ(l.Default, 0);
  EXPECT_EQ(l.Character, 9);
  EXPECT_EQ(l._3DGUI, 12);
  EXPECT_EQ(l.HitBounceOnly, -1);
  EXPECT_EQ(l.KeepOnHelmet, -1);
  EXPECT_TRUE(log.Contains("Could not find layer 'HitBounceOnly'.", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("Could not find layer 'KeepOnHelmet'.", engine::LogLevel::Error));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(LayersTest, EachRuntimeStartsWithoutATable) {
  engine::LogCapture log;
  log.Silence();
  {
    engine::Runtime inner;
    engine::Layer::Table().SetName(20, "Character");
    EXPECT_EQ(Layers::Instance().Character, 20);
  }
  // Back on the fixture's runtime, which has no "Character" layer.
  EXPECT_EQ(Layers::Instance().Character, -1);
}

}  // namespace
