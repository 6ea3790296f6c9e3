// Run core: the game controller's touch input: swipes, taps and double taps, the menu swipe
// sequence and the keyboard equivalents.
#include <cmath>

#include "core/CharacterState.h"
#include "core/DebugData.h"
#include "core/EndlessManager.h"
#include "core/Game.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/DoubleCoins.h"
#include "world/powerups/DoubleScore.h"

namespace {
// Screen points are projected this far in front of the main camera.
constexpr float kSwipeDepth = 2;

// The depth stays 0 here because AnalyzeSwipe reads only x and y and puts in kSwipeDepth itself.
engine::Vector3 ScreenPoint(engine::Vector2 position) { return {position.x, position.y, 0}; }
}  // namespace

// Looks the camera up on first use and again whenever the handle has become empty. The result can
// still be null, so callers must test it.
engine::Camera* Game::MainCamera() {
  if (!mainCamera) mainCamera.reset(engine::Camera::main());
  return mainCamera.get();
}

// One gesture lives in currentSwipe across calls: Began opens it, later phases update its end, and
// a recognised swipe or the finger's release closes it.
void Game::HandleControls() {
  if (isPaused() || engine::Input::touchCount() == 0) return;
  const engine::Touch& touch = engine::Input::GetTouch(0);
  // A finger that went down on a button of the UI belongs to that button, not to the run.
  if (touch.overUI) {
    // With its start dropped, the rest of this touch does nothing, even if the finger slides off
    // the button. Only the next Began opens a new gesture.
    currentSwipe.reset();
    return;
  }
  const float now = engine::Time::time();
  if (touch.phase == engine::TouchPhase::Began) {
    Swipe gesture;
    gesture.start = ScreenPoint(touch.position);
    gesture.startTime = now;
    currentSwipe = gesture;
  }
  // Ended and Canceled count as movement too, so a quick flick that first reaches the distance at
  // its last report still gives a swipe.
  const bool moved = touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Ended ||
                     touch.phase == engine::TouchPhase::Canceled;
  if (moved && currentSwipe) {
    currentSwipe->endTime = now;
    currentSwipe->end = ScreenPoint(touch.position);
    const SwipeDir direction = AnalyzeSwipe(*currentSwipe);
    if (direction != SwipeDir::None) {
      if (::CharacterState* state = characterState.get()) {
        state->HandleSwipe(direction);
        _lastControllerTime = now;
      }
      // Outside a run the same swipe also feeds the menu sequence, whether or not a state has
      // taken it.
      if (!IsInGame.Value()) HandleSwipe(direction);
      // One touch gives at most one swipe.
      currentSwipe.reset();
    }
  }
  // A swipe found above has already emptied currentSwipe, so only a touch that never became one
  // can arrive here as a tap. Canceled is left out, so an interrupted touch is no tap.
  if (touch.phase == engine::TouchPhase::Ended && currentSwipe) {
    currentSwipe->endTime = now;
    currentSwipe->end = ScreenPoint(touch.position);
    if (AnalyzeSwipe(*currentSwipe) == SwipeDir::None && characterState) {
      HandleTap();
      _lastControllerTime = now;
    }
    currentSwipe.reset();
  }
}

// The length is judged in world units, with both ends at the same depth, but the direction in
// screen pixels. Without a camera the length test is skipped and any movement counts as a swipe.
SwipeDir Game::AnalyzeSwipe(const Swipe& gesture) {
  if (engine::Camera* camera = MainCamera()) {
    const engine::Vector3 from = camera->ScreenToWorldPoint({gesture.start.x, gesture.start.y, kSwipeDepth});
    const engine::Vector3 to = camera->ScreenToWorldPoint({gesture.end.x, gesture.end.y, kSwipeDepth});
    if (engine::Vector3::Distance(from, to) < swipe.distanceMin) return SwipeDir::None;
  }
  const engine::Vector2 delta(gesture.end.x - gesture.start.x, gesture.end.y - gesture.start.y);
  struct Candidate {
    SwipeDir direction;
    engine::Vector2 unit;
  };
  static constexpr Candidate kCandidates[] = {
      {SwipeDir::Up, {0, 1}}, {SwipeDir::Down, {0, -1}}, {SwipeDir::Left, {-1, 0}}, {SwipeDir::Right, {1, 0}}};
  // Ties go to the earlier direction, so an equal move is vertical.
  float best = 0;
  SwipeDir result = SwipeDir::None;
  // Starting from 0, a move of no length stays None. A delta of (30, -50) gives Up -50, Down 50,
  // Left -30 and Right 30, so Down wins.
  for (const Candidate& c : kCandidates) {
    const float dot = engine::Vector2::Dot(delta, c.unit);
    if (dot > best) {
      best = dot;
      result = c.direction;
    }
  }
  return result;
}

// Every tap restarts the window. With 0.3 seconds allowed, taps at 10.0, 10.2 and 10.4 make the
// second and the third each a double tap.
bool Game::HandleTap() {
  const float now = engine::Time::time();
  bool doubleTap = false;
  if (now < lastTapTime + swipe.doubleTapDuration && characterState && !wasButtonClicked) {
    characterState->HandleDoubleTap();
    doubleTap = true;
  }
  // The button flag blocks the double tap for one tap only; that tap's time is still stored, so it
  // can begin the next pair.
  wasButtonClicked = false;
  lastTapTime = now;
  return doubleTap;
}

// lastDir holds the last step matched. A wrong swipe neither advances nor clears it, so up, left,
// down, left, right still completes the sequence.
void Game::HandleSwipe(SwipeDir swipeDir) {
  const bool next = (lastDir == SwipeDir::None && swipeDir == SwipeDir::Up) ||
                    (lastDir == SwipeDir::Up && swipeDir == SwipeDir::Down) ||
                    (lastDir == SwipeDir::Down && swipeDir == SwipeDir::Left) ||
                    (lastDir == SwipeDir::Left && swipeDir == SwipeDir::Right);
  if (next) lastDir = swipeDir;
  if (lastDir != SwipeDir::Right) return;
  if (DebugData* panel = DebugData::Instance()) panel->setEnabled(!panel->enabled());
  lastDir = SwipeDir::None;
}

float Game::SinceLastControllerTime() const { return engine::Time::time() - _lastControllerTime; }

// The keys call the state and the attachments directly, past the swipe and tap analysis.
// _lastControllerTime moves only when a key has taken effect, so SinceLastControllerTime ignores
// the others.
void Game::HandleDebugControls() {
  using engine::Input;
  using engine::Key;
  const float now = engine::Time::time();
  if (IsInGame.Value()) {
    if (Input::GetKeyUp(Key::N) && IsInEndlessGame()) {
      endlessManager->Megaheadstart();
      _lastControllerTime = now;
    }
    if (attachment) {
      if (Input::GetKeyDown(Key::D))
        if (DoubleCoins* coins = attachment->DoubleCoins()) {
          attachment->Add(*coins);
          _lastControllerTime = now;
        }
      if (Input::GetKeyDown(Key::M))
        if (CoinMagnet* magnet = attachment->CoinMagnet()) {
          attachment->Add(*magnet);
          _lastControllerTime = now;
        }
      if (Input::GetKeyDown(Key::B))
        if (DoubleScore* score = attachment->DoubleScore()) {
          attachment->Add(*score);
          _lastControllerTime = now;
        }
      if (Input::GetKeyDown(Key::X)) {
        attachment->SetAllStop();
        _lastControllerTime = now;
      }
    }
    if (::CharacterState* state = characterState.get()) {
      struct KeySwipe {
        Key key;
        SwipeDir direction;
      };
      static constexpr KeySwipe kArrows[] = {{Key::UpArrow, SwipeDir::Up},
                                             {Key::DownArrow, SwipeDir::Down},
                                             {Key::LeftArrow, SwipeDir::Left},
                                             {Key::RightArrow, SwipeDir::Right}};
      // Arrows pressed in the same frame are all passed on, in table order.
      for (const KeySwipe& arrow : kArrows)
        if (Input::GetKeyDown(arrow.key)) {
          state->HandleSwipe(arrow.direction);
          _lastControllerTime = now;
        }
      // Going round HandleTap, this key depends on neither the double-tap window nor
      // wasButtonClicked.
      if (Input::GetKeyDown(Key::F12)) {
        state->HandleDoubleTap();
        _lastControllerTime = now;
      }
    }
  } else if (Input::GetKeyDown(Key::Q)) {
    if (DebugData* panel = DebugData::Instance()) panel->setEnabled(!panel->enabled());
  }
}
