// Benchmark: the UI pass of a screen of 200 widgets: a frame with it shown (a finger resting on it,
// two tweens and a glide running), the draw list a window would draw from it, and a tap's hit test.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Events.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60;

// A menu screen: a title, 40 rows of a clipped list (each a background, an icon, a label, a button
// with its price), corner buttons and frames: 208 widgets in all.
struct MenuScreen {
  Runtime runtime;
  SceneObject* list = nullptr;

  MenuScreen() {
    Log::SetPrintLevel(LogLevel::Error);
    SceneObject& root = SceneObject::Create("UI Root");
    root.AddComponent<ui::Root>();
    SceneObject& eye = SceneObject::Create("Camera", &root);
    eye.transform().setLocalPosition({0, 0, -100});
    eye.AddComponent<Camera>();
    eye.AddComponent<ui::EventCamera>();
    SceneObject& screen = SceneObject::Create("Screen", &root);
    screen.AddComponent<ui::Panel>().setDepth(10);
    Label(screen, "Title", "SHOP", 0, 560);
    SceneObject& window = SceneObject::Create("List", &screen);
    ui::Panel& clip = window.AddComponent<ui::Panel>();
    clip.setDepth(11);
    clip.setClipping(ui::Panel::Clipping::Clip);
    clip.setBaseClipRegion({0, 0, 640, 900});
    window.AddComponent<ui::ScrollView>().movement = ui::ScrollView::Movement::Vertical;
    list = &window;
    for (int row = 0; row < 40; ++row) {
      char name[8];
      std::snprintf(name, sizeof name, "%03d", row);
      SceneObject& cell = SceneObject::Create(name, &window);
      cell.transform().setLocalPosition({0, 400.0f - row * 120.0f, 0});
      Sprite(cell, "Background", 0, 0, 620, 110).object().AddComponent<ui::DragScroll>();
      cell.FindChild("Background")->AddComponent<ui::TouchArea>();
      Sprite(cell, "Icon", -240, 0, 90, 90);
      Label(cell, "Name", "Coin doubler", -40, 0);
      ui::Sprite& buy = Sprite(cell, "Buy", 220, 0, 140, 80);
      buy.object().AddComponent<ui::TouchArea>();
      buy.object().AddComponent<ui::Button>();
      Label(buy.object(), "Price", "500", 0, 0);
    }
    for (int corner = 0; corner < 4; ++corner) {
      ui::Sprite& b = Sprite(screen, "Corner" + std::to_string(corner), corner % 2 ? 300.0f : -300.0f,
                             corner / 2 ? 560.0f : -560.0f, 90, 90);
      b.object().AddComponent<ui::TouchArea>();
      b.object().AddComponent<ui::Button>();
    }
    Sprite(screen, "Frame", 0, 0, 700, 1200);
    Sprite(screen, "Shade", 0, 0, 720, 1280);
    Sprite(screen, "Glow", 0, 560, 300, 80);
    // A pulsing title and a fading badge, as menus run them.
    ui::TweenScale::Begin(*screen.FindChild("Title"), 0.8f, {1.1f, 1.1f, 1}).style = ui::Tween::Style::PingPong;
    ui::TweenAlpha::Begin(*screen.FindChild("Glow"), 1.2f, 0.2f).style = ui::Tween::Style::PingPong;
    runtime.StepFrames(3, kFrame);
  }

  static ui::Sprite& Sprite(SceneObject& parent, const std::string& name, float x, float y, int w, int h) {
    SceneObject& o = SceneObject::Create(name, &parent);
    o.transform().setLocalPosition({x, y, 0});
    ui::Sprite& s = o.AddComponent<ui::Sprite>();
    s.setAtlas("Menu");
    s.setSpriteName(name);
    s.SetDimensions(w, h);
    return s;
  }
  static ui::Label& Label(SceneObject& parent, const std::string& name, const char* text, float x, float y) {
    SceneObject& o = SceneObject::Create(name, &parent);
    o.transform().setLocalPosition({x, y, 0});
    ui::Label& l = o.AddComponent<ui::Label>();
    l.SetDimensions(300, 60);
    l.setText(text);
    return l;
  }
};

void BM_UiFrameWithAScreenShown(benchmark::State& state) {
  MenuScreen menu;
  // A finger resting on a row, and a glide of the list under way.
  menu.runtime.input.FingerDown(0, {360, 700});
  menu.runtime.Step(kFrame);
  menu.list->GetComponent<ui::ScrollView>()->setCurrentMomentum({0, 0.01f, 0});
  for (auto _ : state) menu.runtime.Step(kFrame);
  state.counters["widgets"] = static_cast<double>(ui::Ui::System().widgetCount());
}
BENCHMARK(BM_UiFrameWithAScreenShown)->Unit(benchmark::kMicrosecond);

void BM_UiDrawList(benchmark::State& state) {
  MenuScreen menu;
  std::vector<ui::DrawItem> items;
  items.reserve(512);
  for (auto _ : state) {
    ui::Ui::System().CollectDrawList(items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["drawn"] = static_cast<double>(items.size());
}
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest(benchmark::State& state) {
  MenuScreen menu;
  for (auto _ : state) benchmark::DoNotOptimize(ui::Ui::System().Raycast({580, 700}).object);
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
