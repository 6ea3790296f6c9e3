// Presentation tests: the run scene with the revive flow and the real board templates, and reads
// of the runner's animation player: the clip fading in (or played at once) and the queued plays.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "presentation/CharacterRendering.h"
#include "profile/GameDataInfo.h"
#include "profile/Upgrades.h"
#include "tests/core/FlowTestBase.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/Helmet.h"

namespace testsupport {

// One play call as the player holds it: a cross-fade with its length, or a play at once (fade 0).
struct ClipCall {
  std::string name;
  float fade = 0;
  bool crossFade = true;
};

// The clip the player is bringing in: the one fading up, else the only one playing at full weight.
inline std::optional<ClipCall> Leading(const engine::Animation& player) {
  for (const engine::AnimationState& s : player.states())
    if (s.enabled() && s.fading() && s.fadeTarget() == 1) return ClipCall{s.name(), s.fadeLength(), true};
  std::optional<ClipCall> full;
  for (const engine::AnimationState& s : player.states())
    if (s.enabled() && s.weight() == 1) {
      if (full) return std::nullopt;
      full = ClipCall{s.name(), 0, false};
    }
  return full;
}

inline std::vector<ClipCall> Queued(const engine::Animation& player) {
  std::vector<ClipCall> calls;
  for (std::size_t i = 0; i < player.queuedCount(); ++i) {
    const engine::Animation::QueuedPlay q = player.queuedAt(i);
    calls.push_back({q.state->name(), q.crossFade ? q.fadeLength : 0, q.crossFade});
  }
  return calls;
}

// What the runner's and the board's players hold right after an event.
struct ClipSnapshot {
  std::optional<ClipCall> runner;
  std::vector<ClipCall> runnerQueue;
  std::optional<ClipCall> board;
  std::vector<ClipCall> boardQueue;
};

class RunnerClipTest : public FlowTest {
 protected:
  static constexpr float kBoardSeconds = 4;

  void BeforeScene() override {
    FlowTest::BeforeScene();
    savedUpgrades = Upgrades::upgrades;
    Upgrades::upgrades[PropType::helmet].durations = std::vector<float>{kBoardSeconds};
  }
  void TearDown() override {
    FlowTest::TearDown();
    Upgrades::upgrades = savedUpgrades;
  }

  CharacterRendering& rendering() { return *CharacterRendering::Instance(); }
  engine::Animation& clips() { return *rendering().characterAnimation; }
  Helmet& board() { return *scene.helmet; }
  CharacterAttachmentCollection& attachments() { return *game().Attachment(); }

  ClipSnapshot Take() {
    ClipSnapshot shot;
    shot.runner = Leading(clips());
    shot.runnerQueue = Queued(clips());
    if (const engine::Animation* boardPlayer = rendering().helmetAnimation.get()) {
      shot.board = Leading(*boardPlayer);
      shot.boardQueue = Queued(*boardPlayer);
    }
    return shot;
  }
  // Runs `act`, then steps until `event` has been raised (it may be raised inside `act`), and
  // returns what the players held when it was. The probe hears the event after the renderer.
  template <class... Args>
  std::optional<ClipSnapshot> TakeAt(engine::Event<Args...>& event, const std::function<void()>& act,
                                     int maxFrames = 600) {
    std::optional<ClipSnapshot> shot;
    const auto token = event.Add([&](Args...) {
      if (!shot) shot = Take();
    });
    act();
    StepUntil([&] { return shot.has_value(); }, maxFrames);
    event.Remove(token);
    return shot;
  }
  // Into a run, a moment after the intro, running on the ground.
  void RunOnGround() {
    StartRun();
    Step(30);
    ASSERT_TRUE(scene.controller->isGrounded());
  }
  void StartBoard() {
    GameDataInfo::Instance().SetUpgradeAmount(PropType::helmet, 3);
    GameDataInfo::Instance().currentHelmet(Helmets::HelmType::normal);
    attachments().Add(board());
  }

  std::string FirstLog() const {
    std::string all;
    for (const engine::LogEntry& e : logs.Entries()) all += e.message + "\n";
    return all;
  }

  std::map<PropType, Upgrade> savedUpgrades;
};

}  // namespace testsupport
