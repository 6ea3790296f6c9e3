// Runner tests: the real main menu of a returning player painted by the UI painter on a
// phone-sized canvas, with the test glyphs: the start button shows as its rectangle with its
// caption's text inside it.
#include <gtest/gtest.h>

#include <vector>

#include "app/ScreenInspector.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/UiPainter.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "profile/GameDataInfo.h"
#include "support/FakeGlyphs.h"
#include "support/LaunchesFixture.h"

namespace {

using engine::draw::Canvas;
using engine::draw::Pack;

class UiPaintGameTest : public testsupport::LaunchesTest {
 protected:
  // A returning player's game on a 540 x 960 screen, its main menu settled on top.
  void ShowMainMenu() {
    SaveAProfile([](GameDataInfo& profile) { profile.tutorialCompleted(true); });
    if (HasFatalFailure()) return;
    Launch("0 wait-screen FrontUI\n+60 quit\n", [] { engine::Screen::SetResolution(540, 960, true); });
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil(
        [] {
          const TopScreen top = CurrentTopScreen();
          return top.shows() && *top.name == "FrontUI";
        },
        60 * 20))
        << session->failure();
    // Past the menu's opening tweens.
    for (int i = 0; i < 600; ++i) ASSERT_TRUE(session->Step()) << session->failure();
    ASSERT_EQ(*CurrentTopScreen().name, "FrontUI");
    menu = TopScreenRoot(CurrentTopScreen());
    ASSERT_NE(menu, nullptr);
  }

  // Canvas pixels of where the widget was drawn, from the draw list.
  engine::draw::PixelRect CanvasRectOf(const engine::ui::Widget& widget) {
    std::vector<engine::ui::DrawItem> items;
    engine::ui::Ui::System().CollectDrawList(items);
    for (const engine::ui::DrawItem& item : items)
      if (item.widget == &widget) {
        const engine::Rect& r = item.screenRect;
        const int h = engine::Screen::height();
        return {static_cast<int>(r.x), static_cast<int>(h - r.yMax()), static_cast<int>(r.xMax()),
                static_cast<int>(h - r.y)};
      }
    return {};
  }

  engine::SceneObject* menu = nullptr;
};

TEST_F(UiPaintGameTest, TheMainMenusStartButtonShowsItsCaptionAsTextInsideItsRectangle) {
  ShowMainMenu();
  if (HasFatalFailure()) return;
  const std::vector<ScreenButton> buttons = CollectButtons(*menu);
  const ScreenButton* start = FindButton(buttons, "Endless");
  ASSERT_NE(start, nullptr);
  const auto* sprite = start->object->GetComponent<engine::ui::Sprite>();
  engine::SceneObject* captionObject = start->object->FindChild("Label");
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(captionObject, nullptr);
  auto* caption = captionObject->GetComponent<engine::ui::Label>();
  ASSERT_NE(caption, nullptr);
  ASSERT_FALSE(caption->text().empty());

  testsupport::FakeGlyphs glyphs;
  engine::draw::UiPainter painter;
  painter.setGlyphs(&glyphs);
  Canvas canvas(540, 960);
  canvas.Clear(Pack(0, 0, 0));
  painter.Paint(canvas, 1);
  EXPECT_GT(painter.stats().widgets, 10);

  const engine::draw::PixelRect button = CanvasRectOf(*sprite);
  ASSERT_FALSE(button.empty());
  // The button's own colour fills it where no text is: its corner.
  EXPECT_EQ(canvas.At(button.x0 + 1, button.y0 + 1), Pack(sprite->color()));
  // The caption's glyphs are the pixels that change when it is left out.
  Canvas without(540, 960);
  without.Clear(Pack(0, 0, 0));
  caption->setEnabled(false);
  painter.Paint(without, 1);
  caption->setEnabled(true);
  int inside = 0, outside = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      if (canvas.At(x, y) == without.At(x, y)) continue;
      const bool in = x >= button.x0 && x < button.x1 && y >= button.y0 && y < button.y1;
      (in ? inside : outside) += 1;
    }
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
  // Its outline shows round the letters.
  int outline = 0;
  for (int y = button.y0; y < button.y1; ++y)
    for (int x = button.x0; x < button.x1; ++x) outline += canvas.At(x, y) == Pack(caption->effectColor());
  EXPECT_GT(outline, 20);
}

}  // namespace
