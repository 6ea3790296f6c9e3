// Runner tests: what the driver reads of a screen: its buttons by path (which count, which are
// enabled, which a press picks) and the widget tree --ui-dump prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScreenInspector.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Events.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::SceneObject;

// A screen with buttons enabled and not, one twice by its last name, a switched-off branch, and
// widgets of each kind.
class ScreenInspectorTest : public testsupport::RuntimeTest {
 protected:
  // Children are made in the order in which the tests expect to read them back, so moving a block
  // here changes the expected lists below.
  void SetUp() override {
    RuntimeTest::SetUp();
    screen = &SceneObject::Create("FrontUI");
    SceneObject& endless = Make("Endless", screen);
    endless.AddComponent<engine::ui::Sprite>();
    endless.AddComponent<engine::ui::TouchArea>();
    endless.AddComponent<engine::ui::Button>();
    Make("Caption", &endless).AddComponent<engine::ui::Label>().setText("Endless");

    SceneObject& panel = Make("Panel", screen);
    panel.AddComponent<engine::ui::Panel>();
    SceneObject& buttons = Make("Buttons", &panel);
    SceneObject& play = Make("Play", &buttons);
    play.AddComponent<engine::ui::Sprite>();
    play.AddComponent<engine::ui::TouchArea>();
    // The touch area stays on and only the button is switched off: the path is still listed as a
    // button, but disabled, and a press must skip it.
    play.AddComponent<engine::ui::Button>().setIsEnabled(false);
    // Fully transparent but active: the dump keeps it and marks it hidden. With no touch area it
    // is no button.
    Make("Faded", &buttons).AddComponent<engine::ui::Sprite>().setAlpha(0);

    // A touch area alone makes a button too.
    SceneObject& extra = Make("Extra", screen);
    // Shares its last name with Panel/Buttons/Play, so a press on "Play" has two candidates to
    // choose from.
    SceneObject& extraPlay = Make("Play", &extra);
    extraPlay.AddComponent<engine::ui::Widget>();
    extraPlay.AddComponent<engine::ui::TouchArea>();

    // Switching the parent off takes its touch area and its child out of both the button list and
    // the dump, although Inner itself stays switched on.
    SceneObject& hidden = Make("Hidden", screen);
    hidden.AddComponent<engine::ui::TouchArea>();
    Make("Inner", &hidden).AddComponent<engine::ui::Label>().setText("never listed");
    hidden.SetActive(false);

    // Here the component is off while its object stays active, so the path is still listed, as a
    // disabled button.
    Make("Switched", screen).AddComponent<engine::ui::TouchArea>().setEnabled(false);
    Make("Picture", screen).AddComponent<engine::ui::Image>();
    // The quotes and the line break must come out escaped, or this one object would take two lines
    // of the dump.
    Make("Note", screen).AddComponent<engine::ui::Label>().setText("say \"hi\"\nthere");
    Step();
  }

  static SceneObject& Make(const char* name, SceneObject* parent) { return SceneObject::Create(name, parent); }

  // Root of the tree, set anew by SetUp. Its own name is left out of the paths.
  SceneObject* screen = nullptr;
};

// A tail matches whole names only: "lay" ends the text of "Panel/Buttons/Play" too, but the
// character before it is no slash. An empty tail and one longer than the path match nothing.
TEST(ScreenPathTest, APathEndsWithATailAtASlash) {
  struct Case {
    const char* path;
    const char* tail;
    bool ends;
  };
  const Case cases[] = {
      {"Endless", "Endless", true},
      {"Panel/Buttons/Play", "Play", true},
      {"Panel/Buttons/Play", "Buttons/Play", true},
      {"Panel/Buttons/Play", "Panel/Buttons/Play", true},
      {"Panel/Buttons/Play", "lay", false},
      {"Panel/Buttons/Play", "s/Play", false},
      {"Panel/Buttons/Play", "Buttons", false},
      {"Play", "Panel/Play", false},
      {"Play", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PathEndsWith(c.path, c.tail), c.ends) << c.path << " / " << c.tail;
}

// Tree order is depth first: Panel/Buttons/Play comes before Extra/Play because Panel was made
// before Extra.
TEST_F(ScreenInspectorTest, ButtonsAreTheActiveTouchAreasInTreeOrderWithTheirState) {
  struct Expected {
    std::string path;
    bool enabled;
  };
  const std::vector<Expected> expected = {
      {"Endless", true}, {"Panel/Buttons/Play", false}, {"Extra/Play", true}, {"Switched", false}};
  const std::vector<ScreenButton> buttons = CollectButtons(*screen);
  // Fatal on a mismatch, because the loop indexes both lists by the expected size.
  ASSERT_EQ(buttons.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(buttons[i].path, expected[i].path) << i;
    EXPECT_EQ(buttons[i].enabled, expected[i].enabled) << buttons[i].path;
  }
}

TEST_F(ScreenInspectorTest, APressPicksTheFirstEnabledButtonWhosePathEndsSo) {
  const std::vector<ScreenButton> buttons = CollectButtons(*screen);
  struct Case {
    const char* tail;
    const char* found;  // none when null
  };
  const Case cases[] = {
      {"Endless", "Endless"},
      // The disabled one comes first in the tree; the press passes it by.
      {"Play", "Extra/Play"},
      {"Extra/Play", "Extra/Play"},
      {"Buttons/Play", nullptr},
      {"Switched", nullptr},
      {"Hidden", nullptr},
      {"lay", nullptr},
      // The screen's own name is no part of a path.
      {"FrontUI/Endless", nullptr},
  };
  for (const Case& c : cases) {
    const ScreenButton* button = FindButton(buttons, c.tail);
    if (!c.found) {
      // The path is streamed only when the check fails, and then the button is not null.
      EXPECT_EQ(button, nullptr) << c.tail << " found " << button->path;
      continue;
    }
    ASSERT_NE(button, nullptr) << c.tail;
    EXPECT_EQ(button->path, c.found);
    // The object must be the one the path names last. For "Extra/Play" the slash is at 5 and the
    // name starts at 6; without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the
    // whole tail.
    EXPECT_EQ(button->object->name(), std::string(c.tail).substr(std::string(c.tail).rfind('/') + 1));
  }
}

TEST_F(ScreenInspectorTest, TheTreeShowsEachActiveObjectByPathKindTextAndState) {
  // Each level indents by two spaces. The kinds share one column, two spaces past the longest
  // entry: 6 of indent plus the 19 characters of Panel/Buttons/Faded, plus 2, gives column 27.
  const std::string expected =
      "  Endless                  sprite  button enabled\n"
      "    Endless/Caption        label   \"Endless\"\n"
      "  Panel                    panel\n"
      "    Panel/Buttons          object\n"
      "      Panel/Buttons/Play   sprite  button disabled\n"
      "      Panel/Buttons/Faded  sprite  hidden\n"
      "  Extra                    object\n"
      "    Extra/Play             widget  button enabled\n"
      "  Switched                 object  button disabled\n"
      "  Picture                  image\n"
      "  Note                     label   \"say \\\"hi\\\"\\nthere\"\n";
  EXPECT_EQ(WidgetTreeText(*screen), expected);
  // Stable: nothing in it changes from one reading to the next.
  EXPECT_EQ(WidgetTreeText(*screen), expected);
}

}  // namespace
