// The runner in a real window on a virtual display: it plays, draws the world and the screens,
// and its screenshot key saves what the window shows. Also: asking for a window where none can
// open fails plainly.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/ScreenInspector.h"
#include "content/LookColours.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/Storage.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/ShimApi.h"
#include "support/PngRead.h"
#include "support/RunRunner.h"
#include "support/SessionFixture.h"
#include "support/VirtualDisplay.h"

namespace {

using RunnerOutput = testsupport::RunResult;

// `environment` goes before the command ("DISPLAY=:5 SDL_AUDIODRIVER=dummy").
RunnerOutput RunnerWith(const std::string& environment, const std::string& arguments) {
  return testsupport::RunCommand("env " + environment + " " + std::string(RUNNER_EXE) + " " + arguments + " 2>&1");
}

std::optional<testsupport::RgbImage> ReadPng(const std::filesystem::path& path) {
  const auto bytes = engine::Storage::ReadAll(path);
  if (!bytes) return std::nullopt;
  return testsupport::DecodePng(*bytes);
}

// A pixel of `base` lit by some share of light (faces are shaded, not recoloured), within a
// little fog.
bool LitAs(const std::uint8_t* p, const engine::Color& base) {
  const float c[3] = {base.r * 255, base.g * 255, base.b * 255};
  const float q[3] = {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
  const float k = (q[0] * c[0] + q[1] * c[1] + q[2] * c[2]) / (c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
  if (k < 0.3f || k > 1.15f) return false;
  for (int i = 0; i < 3; ++i)
    if (std::abs(q[i] - k * c[i]) > 28) return false;
  return true;
}

int CountLit(const testsupport::RgbImage& image, const engine::Color& base, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (LitAs(image.At(x, y), base)) ++n;
  return n;
}

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The screenshot tool captures at twice the screen's resolution.
constexpr int kShotScale = 2;

// Where the main menu's button labels show on a 540 x 960 screen, and in what colour, from the
// same menu booted headless in this process.
struct LabelSpot {
  std::string path;
  engine::Rect rect;  // screen pixels from the bottom left
  engine::Color color;
};

class MenuLabels : public testsupport::SessionTest {
 public:
  void Start() { SetUp(); }
  void Stop() { TearDown(); }
  std::vector<LabelSpot> Find() {
    engine::Screen::SetResolution(kWidth, kHeight, false);
    Boot("0 wait-screen FrontUI\n+0.5 quit\n");
    while (session->Step()) {
    }
    std::vector<LabelSpot> spots;
    const TopScreen top = CurrentTopScreen();
    engine::SceneObject* root = TopScreenRoot(top);
    if (!root) return spots;
    std::vector<engine::ui::DrawItem> items;
    engine::ui::Ui::System().CollectDrawList(items);
    for (const ScreenButton& button : CollectButtons(*root)) {
      const engine::SceneObject* label = button.object->FindChild("Label");
      if (!label) continue;
      for (const engine::ui::DrawItem& item : items)
        if (&item.widget->object() == label) {
          const auto* text = label->GetComponent<engine::ui::Label>();
          if (text && !text->text().empty()) spots.push_back({button.path, item.screenRect, item.color});
        }
    }
    return spots;
  }
  void TestBody() override {}
};

class WindowScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine::window::LoadShim()) GTEST_SKIP() << "built without the window backend (SDL2 not found)";
    if (!testsupport::VirtualDisplay::Installed()) GTEST_SKIP() << "no Xvfb to make a virtual display with";
  }
};

TEST_F(WindowScreenshotTest, TheWindowShowsTheRunAndTheMenuAndTheScreenshotKeySavesThem) {
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  const std::filesystem::path folder = testsupport::MakeTempDir("window");
  const std::filesystem::path script = folder / "shots.txt";
  std::ofstream(script) << "0 wait-screen FrontUI\n"
                           "+0.5 key f9          # the main menu\n"
                           "+0.2 start\n"
                           "+0 wait-screen IngameUI\n"
                           "+2.5 key f9          # the run: a new player's first barriers ahead\n";
  const RunnerOutput run = RunnerWith("DISPLAY=" + display.name() + " SDL_AUDIODRIVER=dummy",
                             "--window --frames 300 --frame-time 0.0166666667 --script " + script.string() +
                                 " --data-dir " + (folder / "data").string());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("frames 300"), std::string::npos) << run.out;

  // The run: the runner and what stands ahead of him, by colour, in the lanes (the middle of
  // the picture's width, below the horizon).
  const auto shot = ReadPng(folder / "data" / "screenshot2.png");
  ASSERT_TRUE(shot.has_value()) << run.out;
  ASSERT_EQ(shot->width, kWidth * kShotScale);
  ASSERT_EQ(shot->height, kHeight * kShotScale);
  const int x0 = shot->width / 10, x1 = shot->width - shot->width / 10, y0 = shot->height / 3, y1 = shot->height;
  EXPECT_GT(CountLit(*shot, lookcolours::kRunner, x0, y0, x1, y1), 200);
  const int obstacles = CountLit(*shot, lookcolours::kTrain, x0, y0, x1, y1) +
                        CountLit(*shot, lookcolours::kJumpBarrier, x0, y0, x1, y1) +
                        CountLit(*shot, lookcolours::kRollBarrier, x0, y0, x1, y1) +
                        CountLit(*shot, lookcolours::kHighBarrier, x0, y0, x1, y1);
  EXPECT_GT(obstacles, 200);

  // The main menu: its button labels are drawn as text: inside each label's rectangle, strokes
  // of another colour than the button beneath (the rectangle's commonest colour), neither none
  // nor a solid block.
  const auto menu = ReadPng(folder / "data" / "screenshot1.png");
  ASSERT_TRUE(menu.has_value());
  MenuLabels labels;
  labels.Start();
  const std::vector<LabelSpot> spots = labels.Find();
  labels.Stop();
  ASSERT_GE(spots.size(), 2u);
  for (const LabelSpot& spot : spots) {
    const int lx0 = std::max(0, static_cast<int>(spot.rect.x * kShotScale));
    const int lx1 = std::min(menu->width, static_cast<int>(spot.rect.xMax() * kShotScale));
    const int ly0 = std::max(0, static_cast<int>((kHeight - spot.rect.yMax()) * kShotScale));
    const int ly1 = std::min(menu->height, static_cast<int>((kHeight - spot.rect.y) * kShotScale));
    std::map<std::uint32_t, int> counts;
    for (int y = ly0; y < ly1; ++y)
      for (int x = lx0; x < lx1; ++x) {
        const std::uint8_t* p = menu->At(x, y);
        ++counts[(std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]];
      }
    ASSERT_FALSE(counts.empty()) << spot.path;
    const auto common = std::max_element(counts.begin(), counts.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    int ink = 0, all = 0;
    for (const auto& [colour, n] : counts) {
      all += n;
      const int dr = static_cast<int>(colour >> 16) - static_cast<int>(common >> 16);
      const int dg = static_cast<int>((colour >> 8) & 255) - static_cast<int>((common >> 8) & 255);
      const int db = static_cast<int>(colour & 255) - static_cast<int>(common & 255);
      if (std::abs(dr) + std::abs(dg) + std::abs(db) > 90) ink += n;
    }
    EXPECT_GT(ink, all / 50) << spot.path << ": no text drawn";
    EXPECT_LT(ink, all * 4 / 5) << spot.path << ": a block of colour, not text";
  }
}

TEST(WindowOptionsTest, AskingForAWindowWithoutADisplayFailsWithAMessage) {
  const RunnerOutput run = RunnerWith("-u DISPLAY -u WAYLAND_DISPLAY", "--window --frames 5");
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("runner: no window"), std::string::npos) << run.out;
  // Without a display and without asking, the runner plays headless as ever.
  const RunnerOutput headless = RunnerWith("-u DISPLAY -u WAYLAND_DISPLAY", "--frames 5");
  EXPECT_EQ(headless.status, 0) << headless.out;
  EXPECT_NE(headless.out.find("frames 5"), std::string::npos);
}

}  // namespace
