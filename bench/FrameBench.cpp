// Benchmark: the cost of a frame with many components and routines, and of raising an event.
#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

// Times one runtime step over many components and routines, and one event raise with eight
// handlers. Each Ticker costs a frame callback and each Looper a coroutine resumed once a frame;
// both only bump a counter, so the time is nearly all the engine's own dispatch.
struct Ticker : engine::Component {
  int frames = 0;
  void OnFrame() override { ++frames; }
};

struct Looper : engine::Component {
  int steps = 0;
};

// Never finishes by itself and keeps a reference to the Looper, which must therefore stay alive as
// long as the routine is resumed.
engine::Routine Loop(Looper& l) {
  for (;;) {
    ++l.steps;
    co_yield engine::Wait::NextFrame();
  }
}

void BM_Frame(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  engine::Runtime rt;
  const int components = static_cast<int>(state.range(0));
  const int routines = static_cast<int>(state.range(1));
  for (int i = 0; i < components; ++i) engine::SceneObject::Create("t").AddComponent<Ticker>();
  for (int i = 0; i < routines; ++i) {
    auto& l = engine::SceneObject::Create("r").AddComponent<Looper>();
    l.StartRoutine(Loop(l));
  }
  // One step ahead of the timed loop keeps work that only the first frame does out of the result.
  rt.Step(1.0 / 60);
  for (auto _ : state) rt.Step(1.0 / 60);
  // Iterations over elapsed time, inverted, gives seconds per frame: 2000 steps in one second come
  // out as 0.0005, printed as 500u.
  state.counters["ns_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame)->Args({10000, 1000})->Args({1000, 100})->Unit(benchmark::kMicrosecond);

void BM_EventRaise(benchmark::State& state) {
  engine::Event<int> ev;
  int sum = 0;
  for (int i = 0; i < 8; ++i) ev.Add([&sum](int v) { sum += v; });
  for (auto _ : state) {
    ev.Raise(1);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EventRaise);

}  // namespace

BENCHMARK_MAIN();
