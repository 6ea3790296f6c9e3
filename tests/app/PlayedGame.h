// Runner tests: the real game booted to the main menu in a runtime and data folder of its own, for
// the tests of the autoplay bot and of whole runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/Autoplay.h"
#include "app/Driver.h"
#include "content/TrackPieceBuilder.h"
#include "core/Character.h"
#include "core/Game.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "profile/GameDataInfo.h"
#include "support/RuntimeFixture.h"
#include "world/Track.h"

namespace autoplaytest {

constexpr double kFrame = 1.0 / 60.0;

// How a test's game is set up: who plays, and the profile it plays with.
struct Setup {
  // The session's bot; without one the script plays (for a control, a player who presses start
  // and nothing else).
  std::optional<AutoplayOptions> bot = std::nullopt;
  std::string script = "0 start\n";
  // A returning player has the tutorial behind it; a new one starts on the tutorial track.
  bool returning = true;
  bool saveMeOffer = false;
  int keys = 0;
  DriverSession::ContentRegistrar registrar = {};
  // The runtime's seed: what the game draws (the bot draws from its own options' seed).
  std::uint64_t seed = engine::RuntimeOptions{}.seed;
};

// The real game in a runtime and data folder of its own, booted to the main menu.
class Played {
 public:
  explicit Played(Setup setup) : folder_(testsupport::MakeTempDir("autoplay")) {
    logs_.Silence();
    engine::RuntimeOptions options;
    options.dataDir = folder_;
    options.seed = setup.seed;
    // The track reads the tutorial's state from the profile when the game scene is built, so the
    // returning player is made in a session of its own and saved at its quit.
    if (setup.returning) {
      engine::Runtime first(options);
      DriverSession boot(first, kFrame);
      if (boot.Boot() && StepUntil(boot, [&] { return boot.menuShown(); }, 600))
        GameDataInfo::Instance().tutorialCompleted(true);
      first.Quit();
    }
    runtime_ = std::make_unique<engine::Runtime>(options);
    std::string error;
    const Script script = setup.bot ? Script{} : *ParseScript(setup.script, kFrame, error);
    session_ = std::make_unique<DriverSession>(*runtime_, kFrame, script, nullptr, std::move(setup.registrar));
    if (setup.bot) session_->EnableAutoplay(*setup.bot);
    booted_ = session_->Boot() && StepUntil([this] { return session_->menuShown(); }, 600) &&
              GameDataInfo::Instance().tutorialCompleted() == setup.returning;
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.isSaveMePopupEnabled(setup.saveMeOffer);
    profile.amountOfKeys(setup.keys);
  }
  ~Played() {
    session_.reset();
    runtime_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  DriverSession& session() { return *session_; }
  engine::Runtime& runtime() { return *runtime_; }
  bool booted() const { return booted_; }

  template <class F>
  static bool StepUntil(DriverSession& session, F cond, int maxFrames) {
    for (int i = 0; i < maxFrames && !cond(); ++i)
      if (!session.Step()) break;
    return cond();
  }
  template <class F>
  bool StepUntil(F cond, int maxFrames) {
    for (int i = 0; i < maxFrames && !cond(); ++i)
      if (!Step()) break;
    return cond();
  }
  void StepFor(int frames) {
    for (int i = 0; i < frames && Step(); ++i) {
    }
  }
  // One frame, after what the test does before each.
  bool Step() {
    if (beforeStep_) beforeStep_();
    return session_->Step();
  }
  void BeforeEachStep(std::function<void()> action) { beforeStep_ = std::move(action); }

  // Into the run, past its start; then the track ahead is emptied for what the test places.
  // Returns the runner's z, or a negative one when the run did not get going.
  float RunAndClearAhead() {
    if (!StepUntil([] { return Game::Instance()->IsInRunningMode() && RunnerZ() > 30; }, 60 * 10)) return -1;
    const float z = RunnerZ();
    Track::Instance()->LayEmptyPieces(z, 2000);
    return z;
  }

  // Track objects of a kind across lanes at a world z, as the authored pieces make them.
  static void Place(const char* kind, std::initializer_list<int> lanes, float z, int cars = 1) {
    engine::SceneObject& root = engine::SceneObject::Create("TestObstacles");
    for (int lane : lanes) {
      TrackObjectData data;
      data.kind = kind;
      data.lane = lane;
      data.cars = cars;
      data.z = z;
      BuildTrackObject(data, root);
    }
  }

  static Character& Runner() { return *Character::Instance(); }
  static float RunnerZ() { return Runner().transform().position().z; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::LogCapture logs_;
  std::unique_ptr<DriverSession> session_;
  std::function<void()> beforeStep_;
  bool booted_ = false;
};

}  // namespace autoplaytest
