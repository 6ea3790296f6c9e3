// UI toolkit: the toggle: clicks flip it and tell, its sprite shows the value, groups keep one on,
// the start value, and groups that belong to one runtime.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiToggleTest : public uitest::UiSceneTest {
 protected:
  // A touchable toggle at x with a check mark sprite below it; its changes are written down as
  // "<name> on|off" (with current() checked).
  Toggle& MakeToggle(const std::string& name, float x, int group = 0, bool startsActive = false) {
    Widget& box = MakeWidget(name, x, 0, 80, 80);
    Sprite& check = MakeWidget<Sprite>("check", 0, 0, 40, 40, 1, &box.object(), false);
    Toggle& t = box.object().AddComponent<Toggle>();
    t.group = group;
    t.startsActive = startsActive;
    t.activeSprite = &check;
    t.onChange.Add([this, &t, name] {
      EXPECT_EQ(Toggle::current(), &t);
      changes.push_back(name + (t.value() ? " on" : " off"));
    });
    return t;
  }
  static float CheckAlpha(const Toggle& t) { return t.activeSprite->alpha(); }
  void TapToggle(const Toggle& t) {
    Tap(At(t.transform().localPosition().x, 0));
    Step(30);  // apart from the next tap
  }

  std::vector<std::string> changes;
};

TEST_F(UiToggleTest, ClickFlipsTheValueTellsAndShowsItsSprite) {
  Toggle& t = MakeToggle("sound", 0);
  Step();
  EXPECT_FALSE(t.value());
  EXPECT_EQ(CheckAlpha(t), 0);
  TapToggle(t);
  EXPECT_TRUE(t.value());
  EXPECT_EQ(CheckAlpha(t), 1);
  TapToggle(t);
  EXPECT_FALSE(t.value());
  EXPECT_EQ(CheckAlpha(t), 0);
  EXPECT_EQ(changes, (std::vector<std::string>{"sound on", "sound off"}));
  EXPECT_EQ(Toggle::current(), nullptr);
  // Set without telling.
  t.Set(true, false);
  EXPECT_EQ(CheckAlpha(t), 1);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(UiToggleTest, TurningOneOfAGroupOnTurnsTheOthersOffFirst) {
  Toggle& a = MakeToggle("a", -200, 1);
  Toggle& b = MakeToggle("b", 0, 1);
  Toggle& c = MakeToggle("c", 200, 1);
  Toggle& loner = MakeToggle("loner", 300, 2);
  loner.setValue(true);
  Step();
  changes.clear();
  TapToggle(a);
  EXPECT_EQ(Toggle::GetActiveToggle(1), &a);
  TapToggle(c);
  EXPECT_EQ(changes, (std::vector<std::string>{"a on", "a off", "c on"}));
  EXPECT_FALSE(a.value());
  EXPECT_FALSE(b.value());
  EXPECT_EQ(CheckAlpha(a), 0);
  EXPECT_EQ(Toggle::GetActiveToggle(1), &c);
  EXPECT_EQ(Toggle::GetActiveToggle(2), &loner);  // another group is left alone
  EXPECT_EQ(Toggle::GetActiveToggle(0), nullptr);
}

TEST_F(UiToggleTest, ClickOnTheOneThatIsOnTurnsItOffOnlyWhenTheGroupMayHaveNone) {
  for (bool canBeNone : {false, true}) {
    SCOPED_TRACE(canBeNone ? "may have none" : "must keep a choice");
    const int group = canBeNone ? 4 : 3;
    Toggle& a = MakeToggle("a", -100, group);
    Toggle& b = MakeToggle("b", 100, group);
    a.optionCanBeNone = b.optionCanBeNone = canBeNone;
    Step();
    TapToggle(a);
    TapToggle(a);
    EXPECT_EQ(a.value(), !canBeNone);
    EXPECT_EQ(Toggle::GetActiveToggle(group), canBeNone ? nullptr : &a);
    EXPECT_FALSE(b.value());
    a.object().SetActive(false);
    b.object().SetActive(false);
  }
}

TEST_F(UiToggleTest, StartsActiveAtStartUnlessAValueWasSetBefore) {
  Toggle& plain = MakeToggle("plain", -300, 0, true);
  Toggle& overruled = MakeToggle("overruled", -100, 0, true);
  overruled.setValue(false);
  // In a group, a choice made by code holds against a mate that starts active.
  Toggle& tabA = MakeToggle("tabA", 100, 5, true);
  Toggle& tabB = MakeToggle("tabB", 300, 5);
  tabB.setValue(true);
  changes.clear();
  Step();
  EXPECT_TRUE(plain.value());
  EXPECT_EQ(CheckAlpha(plain), 1);
  EXPECT_FALSE(overruled.value());
  EXPECT_FALSE(tabA.value());
  EXPECT_TRUE(tabB.value());
  // The start value is where a toggle begins, not a change.
  EXPECT_TRUE(changes.empty());
}

TEST_F(UiToggleTest, ToggleOnAHiddenPageStillLeavesItsGroup) {
  Toggle& a = MakeToggle("a", -100, 6);
  Toggle& b = MakeToggle("b", 100, 6);
  Step();
  a.setValue(true);
  a.object().SetActive(false);
  b.setValue(true);
  EXPECT_FALSE(a.value());
  a.object().SetActive(true);
  EXPECT_EQ(CheckAlpha(a), 0);
  EXPECT_EQ(Toggle::GetActiveToggle(6), &b);
}

TEST_F(UiToggleTest, DestroyedTogglesLeaveTheirGroupAndEachRuntimeHasItsOwn) {
  Toggle& a = MakeToggle("a", -100, 7);
  a.setValue(true);
  DestroyImmediate(a.object());
  EXPECT_EQ(Toggle::GetActiveToggle(7), nullptr);
  Toggle& b = MakeToggle("b", 100, 7);
  b.setValue(true);
  {
    RuntimeOptions options;
    options.dataDir = dataDir();
    Runtime other(options);
    EXPECT_EQ(Toggle::GetActiveToggle(7), nullptr);
    Toggle& there = SceneObject::Create("there").AddComponent<Toggle>();
    there.group = 7;
    there.setValue(true);
    EXPECT_EQ(Toggle::GetActiveToggle(7), &there);
  }
  EXPECT_EQ(Toggle::GetActiveToggle(7), &b);
  EXPECT_TRUE(b.value());
}

}  // namespace
