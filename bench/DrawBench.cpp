// Benchmark: painting the real game's frame in a 1280x720 window: the world alone, and the whole
// frame (world and UI), on a run under way with the track ahead in view.
#include <benchmark/benchmark.h>

#include <string>

#include "app/PlayedGame.h"
#include "core/Game.h"
#include "engine/Screen.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/FramePainter.h"
#include "engine/draw/WorldPainter.h"
#include "engine/window/ShimGlyphs.h"
#include "engine/window/Window.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The real game played by the bot into a run, the screen a landscape window's.
struct RunInView {
  RunInView() : game(Options()) {
    if (!game.booted()) return;
    engine::Screen::SetResolution(kWidth, kHeight, false);
    running = game.StepUntil(
        [] { return Game::Instance()->IsInRunningMode() && autoplaytest::Played::RunnerZ() > 300; }, 60 * 60);
  }
  static autoplaytest::Setup Options() {
    AutoplayOptions bot;
    bot.skill = AutoplaySkill::Flawless();
    return {.bot = bot};
  }
  // A frame of play between paints, so each paint sees the scene move on.
  bool Step() { return game.Step() && Game::Instance()->IsInRunningMode(); }

  autoplaytest::Played game;
  bool running = false;
};

template <class Painter>
void PaintFrames(benchmark::State& state, Painter& painter, const engine::draw::WorldPainter& world) {
  RunInView run;
  if (!run.running) return state.SkipWithError("the run did not get going");
  engine::draw::Canvas canvas(kWidth, kHeight);
  for (int i = 0; i < 3; ++i) painter.Paint(canvas);  // the painters' buffers find their size
  double boxes = 0, faces = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const bool more = run.Step();
    state.ResumeTiming();
    if (!more) {
      state.SkipWithError("the run ended");
      break;
    }
    painter.Paint(canvas);
    benchmark::DoNotOptimize(canvas.pixels());
    boxes += world.stats().boxes;
    faces += world.stats().faces;
    ++frames;
  }
  if (frames > 0) {
    state.counters["boxes"] = boxes / frames;
    state.counters["faces"] = faces / frames;
  }
}

void BM_WorldPaint(benchmark::State& state) {
  engine::draw::WorldPainter painter;
  PaintFrames(state, painter, painter);
}
BENCHMARK(BM_WorldPaint)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_FramePaint(benchmark::State& state) {
  engine::draw::FramePainter painter;
  PaintFrames(state, painter, painter.world());
}
BENCHMARK(BM_FramePaint)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The whole frame as a window draws it: the labels' text in the window's fonts.
void BM_FramePaintWithFont(benchmark::State& state) {
  const engine::window::WindowOptions window;
  std::string why;
  auto glyphs = engine::window::ShimGlyphs::Open(window.fontPath, window.boldFontPath, &why);
  if (!glyphs) return state.SkipWithError(("no fonts: " + why).c_str());
  engine::draw::FramePainter painter;
  painter.setGlyphs(glyphs.get());
  PaintFrames(state, painter, painter.world());
}
BENCHMARK(BM_FramePaintWithFont)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
