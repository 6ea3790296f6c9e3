// Presentation tests: the menu avatars: the rummage loop of the runner behind the main menu, the
// idle loop of menu models in its three modes, the blink, and the four-state clip controller.
// Every loop must give each clip at least one frame, however short or missing its clips are.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "presentation/AnimationCtrl.h"
#include "presentation/AvatarAnimations.h"
#include "presentation/AvatarEyeAnimation.h"
#include "presentation/TopMenuAnimations.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using engine::AnimationClip;
using engine::SceneObject;
using engine::WrapMode;
using Clip = std::shared_ptr<AnimationClip>;

// Plays the menu avatars with very short clips and records what their players show from frame to
// frame. The rummage loop is set going by a message from its start clip, the model's idle loop by
// a start call for one of three modes, and the blink by its own start call. The four-state
// controller is driven by direct calls and has no loop. The tests step at 60 frames a second, so a
// 0.25 second clip lasts about 15 frames. Components get one step after creation before a test
// uses them.
Clip MakeClip(const std::string& name, float length, WrapMode wrap = WrapMode::Once) {
  return AnimationClip::Create(name, length, wrap);
}

// The name of the state playing at full weight, or "" when none plays.
std::string Playing(const engine::Animation& player) {
  for (const engine::AnimationState& s : player.states())
    if (s.enabled() && s.weight() >= 1) return s.name();
  return {};
}

// Shared base of the avatar fixtures. Logs are captured and silenced, because several tests
// provoke warnings on purpose.
class MenuAvatarTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
  }
  // Records the clip that starts in each frame (a change of the playing clip).
  std::vector<std::string> Record(const engine::Animation& player, int frames) {
    std::vector<std::string> starts;
    // A clip that is already playing counts as the first start, so a loop begun just before the
    // call is recorded from its first clip.
    std::string last = Playing(player);
    if (!last.empty()) starts.push_back(last);
    for (int i = 0; i < frames; ++i) {
      Step();
      const std::string now = Playing(player);
      if (!now.empty() && now != last) starts.push_back(now);
      // An empty frame resets last, so a clip that returns after a gap is recorded again: r1,
      // nothing, r1 gives two entries. A clip that restarts without a gap gives no new entry.
      last = now;
    }
    return starts;
  }
  engine::LogCapture logs;
};

// ---- The runner's rummages behind the main menu ----

class RummageTest : public MenuAvatarTest {
 protected:
  // The loop's component sits on a different object from the player, and Self links the two. Only
  // the start clip is put on the player here; the rummages are handed to the component.
  TopMenuAnimations& Make(std::vector<Clip> rummages) {
    runner = &SceneObject::Create("Runner");
    player = &runner->AddComponent<engine::Animation>();
    player->AddClip(MakeClip("TopMenuIdlestart", 0.5f));
    SceneObject& holder = SceneObject::Create("TopMenuAnimations");
    TopMenuAnimations& idle = holder.AddComponent<TopMenuAnimations>();
    idle.idelRummages = std::move(rummages);
    idle.Self.reset(player);
    // One frame lets the component start up and connect to the runner before the play event is
    // sent to it.
    Step();
    return idle;
  }
  SceneObject* runner = nullptr;
  engine::Animation* player = nullptr;
};

TEST_F(RummageTest, TheStartClipsEventBeginsRummagesThatNeverRepeatTwiceInARow) {
  TopMenuAnimations& idle = Make({MakeClip("r1", 0.2f), MakeClip("r2", 0.2f), MakeClip("r3", 0.2f)});
  idle.StartPlayIdleRummagesAnimation();
  EXPECT_EQ(Playing(*player), "TopMenuIdlestart");
  // Nothing picks a rummage until the start clip's event asks for it.
  Step(10);
  EXPECT_FALSE(idle.animationRoutine.IsRunning());
  // The event is sent by hand to the runner, the object that carries the player, in place of the
  // clip reaching its end.
  runner->SendMessage(TopMenuAnimations::PlayEvent);
  const std::vector<std::string> starts = Record(*player, 600);
  // Ten seconds hold at most about fifty clips of 0.2 seconds; asking for more than thirty leaves
  // room for blends and frame rounding.
  ASSERT_GT(starts.size(), 30u);
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NE(starts[i], starts[i - 1]) << "at " << i;
}

TEST_F(RummageTest, StoppingEndsTheIdleAtTheNextStepAndSwitchesTheComponentOff) {
  // With three-second clips the loop is still in the middle of a clip when it is stopped, so it
  // cannot end merely because the clip ran out.
  TopMenuAnimations& idle = Make({MakeClip("r1", 3), MakeClip("r2", 3)});
  idle.StartPlayIdleRummagesAnimation();
  runner->SendMessage(TopMenuAnimations::PlayEvent);
  Step(5);
  ASSERT_TRUE(idle.selectClip);
  idle.StopPlayIdleRummagesAnimation();
  // The loop notices the stop when it is next stepped, so the checks wait a few frames.
  Step(3);
  EXPECT_FALSE(idle.animationRoutine.IsRunning());
  EXPECT_FALSE(idle.selectClip);
  EXPECT_FALSE(idle.enabled());
}

TEST_F(RummageTest, ASecondEventReplacesTheLoopRatherThanAddingOne) {
  TopMenuAnimations& idle = Make({MakeClip("r1", 0.1f), MakeClip("r2", 0.1f)});
  idle.StartPlayIdleRummagesAnimation();
  runner->SendMessage(TopMenuAnimations::PlayEvent);
  runner->SendMessage(TopMenuAnimations::PlayEvent);
  // Two loops would pick twice per clip end and break the alternation.
  const std::vector<std::string> starts = Record(*player, 120);
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NE(starts[i], starts[i - 1]);
}

TEST_F(RummageTest, ShortOrMissingClipsNeverHoldAFrame) {
  struct Case {
    const char* what;
    std::vector<Clip> rummages;
  };
  // The one-clip row is here because the rule against repeats leaves nothing else to pick. The
  // last two rows give the loop nothing to wait for, and it must still yield a frame on each
  // round.
  const Case cases[] = {
      {"zero-length clips", {MakeClip("z1", 0), MakeClip("z2", 0)}},
      {"one clip", {MakeClip("only", 0.1f)}},
      {"no clip at all", {}},
      {"unset entries", {nullptr, nullptr}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TopMenuAnimations& idle = Make(c.rummages);
    idle.StartPlayIdleRummagesAnimation();
    runner->SendMessage(TopMenuAnimations::PlayEvent);
    // Each of these frames returns; a loop that spun inside a step would never get here.
    Step(30);
    // Having nothing to play must not end the loop; only the stop call does.
    EXPECT_TRUE(idle.animationRoutine.IsRunning());
    idle.StopPlayIdleRummagesAnimation();
    Step(3);
    EXPECT_FALSE(idle.animationRoutine.IsRunning());
  }
}

TEST_F(RummageTest, ZeroLengthClipsTakeOneFrameEach) {
  TopMenuAnimations& idle = Make({MakeClip("z1", 0), MakeClip("z2", 0)});
  idle.StartPlayIdleRummagesAnimation();
  runner->SendMessage(TopMenuAnimations::PlayEvent);
  // The event picks the first clip within the call, so its name can be read before a frame is
  // stepped.
  const std::string first = idle.selectClip->name();
  Step();
  ASSERT_TRUE(idle.selectClip);
  // With two clips and no repeats, the next pick has to be the other one, so a changed name after
  // one frame proves that exactly one frame was not skipped or held too long.
  EXPECT_NE(idle.selectClip->name(), first);
}

TEST_F(RummageTest, AOneClipListPlaysItsClipAgain) {
  TopMenuAnimations& idle = Make({MakeClip("only", 0.1f)});
  idle.StartPlayIdleRummagesAnimation();
  runner->SendMessage(TopMenuAnimations::PlayEvent);
  EXPECT_EQ(Playing(*player), "only");
  // Thirty frames are half a second, several times the clip's 0.1 seconds, so the clip must have
  // been started again to be playing still.
  Step(30);
  EXPECT_EQ(Playing(*player), "only");
}

// ---- The menu model's idle loop ----

class AvatarLoopTest : public MenuAvatarTest {
 protected:
  // The avatar sits on a child of the object with the player, so it has to find its Target above
  // itself. The step at the end gives it the frame to do so. The start clip is left out by
  // default, so most tests go straight into the loop.
  AvatarAnimations& Make(bool withStart = false, bool withBreath = true) {
    SceneObject& model = SceneObject::Create("Model");
    player = &model.AddComponent<engine::Animation>();
    body = &SceneObject::Create("Body", &model);
    AvatarAnimations& avatar = body->AddComponent<AvatarAnimations>();
    if (withBreath) avatar.Breath = MakeClip("breath", 0.25f);
    if (withStart) avatar.startClip = MakeClip("start", 0.25f);
    avatar.Idles = {MakeClip("idleA", 0.25f), MakeClip("idleB", 0.25f)};
    avatar.IdlesPopup = {MakeClip("popupA", 0.25f), MakeClip("popupB", 0.25f)};
    avatar.UnlockPopup = {MakeClip("unlockA", 0.25f)};
    Step();
    return avatar;
  }
  static bool IsIdle(const std::string& n) { return n.rfind("idle", 0) == 0; }
  engine::Animation* player = nullptr;
  SceneObject* body = nullptr;
};

TEST_F(AvatarLoopTest, TheMenuModeAlternatesIdleAndBreathAfterOneStartClip) {
  AvatarAnimations& avatar = Make(true);
  ASSERT_EQ(avatar.Target.get(), player);
  avatar.StartIdleAnimations();
  // Four seconds hold up to sixteen clips of 0.25 seconds; half of that is required below.
  const std::vector<std::string> starts = Record(*player, 240);
  ASSERT_GE(starts.size(), 8u);
  EXPECT_EQ(starts[0], "start");
  EXPECT_EQ(starts[1], "breath");
  for (std::size_t i = 2; i < starts.size(); ++i) {
    SCOPED_TRACE(i);
    // Index 0 is the start clip and 1 the first breath, so from there even places hold an idle and
    // odd ones a breath: start, breath, idle, breath, idle.
    EXPECT_EQ(IsIdle(starts[i]), i % 2 == 0) << starts[i];
    if (i % 2 == 1) {
      EXPECT_EQ(starts[i], "breath");
    }
  }
  // A second start plays the start clip again.
  avatar.StartIdleAnimations();
  // No step lies between the call and this check, so a restart must play the start clip at once
  // rather than wait for the running clip to end.
  EXPECT_EQ(Playing(*player), "start");
}

TEST_F(AvatarLoopTest, PopupAndUnlockIdlesFollowEachOtherWithoutABreath) {
  AvatarAnimations& avatar = Make();
  avatar.StartIdlePopupAnimations();
  // Breath is set on this avatar, so its absence comes from the mode and not from a missing clip.
  for (const std::string& n : Record(*player, 120)) EXPECT_EQ(n.rfind("popup", 0), 0u) << n;
  avatar.StartUnlockAnimations();
  for (const std::string& n : Record(*player, 120)) EXPECT_EQ(n, "unlockA");
}

TEST_F(AvatarLoopTest, TheUnlockModeTurnsTheModelOnlyWhileTheLoopIsStepped) {
  AvatarAnimations& avatar = Make();
  avatar.StartUnlockAnimations();
  Step(60);
  // Sixty frames are one second, which makes the turn 50 degrees a second.
  EXPECT_NEAR(player->transform().localEulerAngles().y, 50, 0.5f);
  avatar.Paused = true;
  Step(60);
  // Turning on for this second would have brought the angle to about 100 degrees.
  EXPECT_NEAR(player->transform().localEulerAngles().y, 50, 0.5f);
}

TEST_F(AvatarLoopTest, StoppingRemovesTheModesClipsButKeepsTheBreath) {
  AvatarAnimations& avatar = Make();
  avatar.StartIdleAnimations();
  Step(10);
  avatar.StopIdleAnimations();
  // The mode's idles are taken off the player, while the breath stays on it for the next start.
  EXPECT_FALSE(player->HasClip("idleA"));
  EXPECT_FALSE(player->HasClip("idleB"));
  EXPECT_TRUE(player->HasClip("breath"));
  EXPECT_FALSE(avatar.routine.Valid());
}

TEST_F(AvatarLoopTest, ZeroLengthEmptyAndMissingClipsNeverHoldAFrame) {
  struct Case {
    const char* what;
    bool withBreath;
    std::vector<Clip> idles;
    bool popup;
  };
  // The popup flag selects both the list that is replaced and the mode that is started. The menu
  // mode needs its breath taken away as well to have nothing to play, since it would otherwise
  // alternate with it.
  const Case cases[] = {
      {"zero-length idles and breath", true, {MakeClip("z", 0)}, false},
      {"empty menu list without a breath", false, {}, false},
      {"empty popup list", true, {}, true},
      {"unset popup entries", true, {nullptr}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AvatarAnimations& avatar = Make(false, c.withBreath);
    // The breath gets zero length too, otherwise its quarter of a second would give the loop a
    // wait and hide a round without one.
    if (c.withBreath) avatar.Breath = MakeClip("breath", 0);
    (c.popup ? avatar.IdlesPopup : avatar.Idles) = c.idles;
    if (c.popup)
      avatar.StartIdlePopupAnimations();
    else
      avatar.StartIdleAnimations();
    Step(30);
    // The loop must outlast thirty frames without a usable clip, and leave them all to the rest of
    // the game.
    EXPECT_TRUE(avatar.routine.Valid());
    avatar.StopIdleAnimations();
  }
}

TEST_F(AvatarLoopTest, WithoutAnAnimationPlayerTheAvatarLogsAndStaysStill) {
  SceneObject& lonely = SceneObject::Create("Lonely");
  AvatarAnimations& avatar = lonely.AddComponent<AvatarAnimations>();
  avatar.Idles = {MakeClip("idle", 1)};
  Step();
  EXPECT_TRUE(logs.Contains("AvatarAnimations: No animation component for avatar animations"));
  // Starting without a player must leave no routine behind, since it would have nothing to play
  // on.
  avatar.StartIdleAnimations();
  Step(5);
  EXPECT_FALSE(avatar.routine.Valid());
}

// ---- The blink ----

class BlinkTest : public MenuAvatarTest {
 protected:
  AvatarEyeAnimation& Make() {
    SceneObject& body = SceneObject::Create("Body");
    AvatarEyeAnimation& eyes = body.AddComponent<AvatarEyeAnimation>();
    SceneObject& closed = SceneObject::Create("ClosedEyes", &body);
    renderer = &closed.AddComponent<engine::MeshRenderer>();
    // The renderer shows the closed eyes, so enabled means a blink. It begins switched off, with
    // the eyes open.
    renderer->setEnabled(false);
    eyes.closedEyes.reset(renderer);
    Step();
    return eyes;
  }
  engine::MeshRenderer* renderer = nullptr;
};

TEST_F(BlinkTest, TheEyesCloseForATenthOfASecondEveryFewSeconds) {
  AvatarEyeAnimation& eyes = Make();
  eyes.StartAnimatingEyes();
  int blinks = 0;
  int closedFrames = 0;
  int openRun = 0;
  bool wasClosed = false;
  // One simulated minute, long enough for at least ten blinks even at the longest wait.
  for (int i = 0; i < 60 * 60; ++i) {
    Step();
    const bool closed = renderer->enabled();
    if (closed) {
      ++closedFrames;
      if (!wasClosed) {
        ++blinks;
        // The wait before this blink lay within the bounds (the first one counts from the start).
        EXPECT_GE(openRun, static_cast<int>(0.6f * 60) - 1);
        EXPECT_LE(openRun, static_cast<int>(5.7f * 60) + 2);
      }
      openRun = 0;
    } else {
      ++openRun;
    }
    wasClosed = closed;
  }
  // The longest wait plus the blink is 5.8 seconds, so ten blinks fit into the minute. The upper
  // bound counts the shortest wait alone: 60 / 0.6 + 1 is 101.
  EXPECT_GE(blinks, 60 / 6);
  EXPECT_LE(blinks, 60 / 0.6 + 1);
  // 0.1 s closed per blink: six frames at 60 frames a second, give or take one.
  EXPECT_NEAR(static_cast<double>(closedFrames) / blinks, 6, 1);
  eyes.StopAnimatingEyes();
  // Stopping has to leave the eyes open, even if it falls in the middle of a blink.
  EXPECT_FALSE(renderer->enabled());
}

TEST_F(BlinkTest, ReversedWaitBoundsWarnOnceAndNeverBlink) {
  AvatarEyeAnimation& eyes = Make();
  eyes.blinkWaitTimeMin = 3;
  eyes.blinkWaitTimeMax = 1;
  eyes.StartAnimatingEyes();
  // Ten seconds go well past both bounds, so a blink with either wait would have shown, and a
  // warning repeated per frame or per wait would be counted below.
  Step(600);
  EXPECT_FALSE(renderer->enabled());
  int warnings = 0;
  for (const engine::LogEntry& e : logs.Entries())
    if (e.message.find("You need to make blinkWaitTimeMax larger then or equal blinkWaitTimeMin") != std::string::npos)
      ++warnings;
  EXPECT_EQ(warnings, 1);
}

// ---- The four-state controller ----

TEST_F(MenuAvatarTest, AStateControllerRefusesNewStatesWhileAOneShotClipPlays) {
  SceneObject& deco = SceneObject::Create("Decoration");
  engine::Animation& player = deco.AddComponent<engine::Animation>();
  player.AddClip(MakeClip("enter", 0.5f));
  player.AddClip(MakeClip("idle", 1, WrapMode::Loop));
  player.AddClip(MakeClip("select", 0.5f));
  AnimationCtrl& ctrl = deco.AddComponent<AnimationCtrl>();
  ctrl.enterName = "enter";
  ctrl.idleName = "idle";
  ctrl.selectName = "select";
  // No clip of this name is on the player, which sets up the last state change.
  ctrl.quitName = "missing";
  Step();
  ctrl.PlayEnterAni();
  EXPECT_TRUE(ctrl.IsInAnimation());
  ctrl.PlaySelectAni();
  // The enter clip has half a second to run, so the select request is dropped, not queued: the
  // state stays enter and select does not follow later.
  EXPECT_EQ(ctrl.state, AnimationCtrl::AniState::enter);
  // Forty frames are about 0.67 seconds, past the end of the enter clip.
  Step(40);
  EXPECT_FALSE(ctrl.IsInAnimation());
  ctrl.PlayIdleAni();
  EXPECT_EQ(ctrl.state, AnimationCtrl::AniState::idle);
  // A looping state takes further states at once; a state whose clip is missing changes no clip.
  EXPECT_FALSE(ctrl.IsInAnimation());
  ctrl.PlayQuitAni();
  // The state changes even though there is no clip for it, and the controller does not count as
  // busy, so it cannot get stuck waiting for a clip that will not end.
  EXPECT_EQ(ctrl.state, AnimationCtrl::AniState::quit);
  EXPECT_FALSE(ctrl.IsInAnimation());
}

}  // namespace
