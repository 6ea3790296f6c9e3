// UI framework tests: the label limiter's cut (UTF-16 units, surrogate pairs whole), texts that
// fit or cut short stay, and a limiter without a label.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UILabelLimiter.h"

namespace {

TEST(UILabelLimiterCut, TheCutEndsInAnEllipsisThreeUnitsBeforeTheLabelsCut) {
  struct Case {
    const char* text;
    const char* processed;
    const char* limited;
  };
  const Case cases[] = {
      {"Collect 500 coins", "Collect 500 coins", "Collect 500 coins"},  // fits
      {"Collect 500 coins", "Collect 50", "Collect..."},
      {"Collect 500 coins", "Coll", "C..."},
      {"Collect 500 coins", "Col", "Collect 500 coins"},  // three units or fewer
      {"Collect", "", "Collect"},
      // "Zoë" counts three units, though four bytes.
      {"Zoë Zoë Zoë", "Zoë Zoë", "Zoë ..."},
      // A pair at the cut goes whole: U+1F600 is two units.
      {"ab\U0001F600cdef", "ab\U0001F600cd", "ab..."},
      {"ab\U0001F600cdef", "ab\U0001F600cde", "ab\U0001F600..."},
  };
  for (const Case& c : cases) EXPECT_EQ(UILabelLimiter::Limited(c.text, c.processed), c.limited) << c.processed;
}

class UILabelLimiterTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
  }
  engine::ui::Label& OneLineLabel(const std::string& text, int width) {
    engine::ui::Label& label = engine::SceneObject::Create("Name").AddComponent<engine::ui::Label>();
    label.setOverflow(engine::ui::Label::Overflow::ClampContent);
    label.setMaxLineCount(1);
    label.SetDimensions(width, 40);
    label.setText(text);
    return label;
  }
  engine::LogCapture logs;
};

TEST_F(UILabelLimiterTest, WhenStartedALabelThatDoesNotFitIsShortenedOnce) {
  engine::ui::Label& label = OneLineLabel("Collect 500 coins in one run", 120);
  const std::string cut = label.processedText();
  ASSERT_NE(cut, label.text());
  ASSERT_GT(cut.size(), 3u);
  label.object().AddComponent<UILabelLimiter>();
  Step();
  EXPECT_EQ(label.text(), cut.substr(0, cut.size() - 3) + "...");

  engine::ui::Label& fits = OneLineLabel("Run", 400);
  fits.object().AddComponent<UILabelLimiter>();
  Step();
  EXPECT_EQ(fits.text(), "Run");
}

TEST_F(UILabelLimiterTest, ALimiterWithoutALabelSaysSo) {
  engine::SceneObject::Create("Plain").AddComponent<UILabelLimiter>();
  Step();
  EXPECT_TRUE(logs.Contains("UILabelLimiter is not attached to an object with a label", engine::LogLevel::Error));
}

}  // namespace
