// Content tests: the game scene after a run started is drawn in the palette: the runner, every
// train and every barrier carry their kind's colour, nothing on a laid piece (or on the runner
// and his pursuers) is left to the painter's grey, and the colours the player must read stay
// vivid and far in hue from each other, the sky, the fog and the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/LookColours.h"
#include "core/Character.h"
#include "core/Game.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "presentation/CharacterModel.h"
#include "presentation/Glow.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIScreenController.h"
#include "world/FollowingGuard.h"
#include "world/Track.h"
#include "world/TrackPiece.h"

namespace {

using engine::Color;
using engine::Renderer;
using engine::SceneObject;

std::string Text(const Color& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
         std::to_string(c.a) + ")";
}

std::string PathOf(const SceneObject& o) {
  std::string path = o.name();
  for (const SceneObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// The colour the flat-shaded view would take: "_Color", else "_MainColor"; clear when neither.
Color DrawnColour(const Renderer& renderer) {
  const std::shared_ptr<engine::Material> material = renderer.sharedMaterial();
  if (!material) return Color::Clear();
  if (material->color() != Color::Clear()) return material->color();
  return material->GetColor("_MainColor");
}

// Hue in degrees and saturation, as HSV has them.
float Hue(const Color& c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  if (hi - lo <= 0) return 0;
  float h;
  if (hi == c.r) h = std::fmod((c.g - c.b) / (hi - lo), 6.0f);
  else if (hi == c.g) h = (c.b - c.r) / (hi - lo) + 2;
  else h = (c.r - c.g) / (hi - lo) + 4;
  h *= 60;
  return h < 0 ? h + 360 : h;
}
float Saturation(const Color& c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  return hi <= 0 ? 0 : (hi - lo) / hi;
}
float HueDistance(const Color& a, const Color& b) {
  const float d = std::fabs(Hue(a) - Hue(b));
  return std::min(d, 360 - d);
}

// The game as it boots (the start scene, then the game scene behind the menu), a run started.
class LookColoursTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    log.Silence();
    RegisterContent(rt().resources);
    ASSERT_NE(rt().resources.LoadScene(kStartSceneName), nullptr);
    ASSERT_TRUE(StepUntil([] {
      return UIScreenController::isInstanced() && UIScreenController::Instance()->GetTopScreenName() == "FrontUI";
    }, 120));
    game = Game::Instance();
    runner = rt().world.FindFirst<Character>(true);
    track = rt().world.FindFirst<Track>(true);
    guard = rt().world.FindFirst<FollowingGuard>(true);
    ASSERT_TRUE(game && runner && track && guard);
    game->StartNewRun();
    ASSERT_TRUE(StepUntil([this] { return game->IsInRunningMode(); }, 600));
  }

  static std::vector<Renderer*> RenderersUnder(SceneObject& root) {
    std::vector<Renderer*> out;
    root.GetComponentsInChildren(out, true);
    return out;
  }

  engine::LogCapture log;
  Game* game = nullptr;
  Character* runner = nullptr;
  Track* track = nullptr;
  FollowingGuard* guard = nullptr;
};

TEST_F(LookColoursTest, TheRunnerIsDrawnInHisColour) {
  CharacterModel* model = runner->characterModel.get();
  ASSERT_NE(model, nullptr);
  ASSERT_TRUE(model->currentRender);
  EXPECT_EQ(Text(DrawnColour(*model->currentRender)), Text(lookcolours::kRunner));
  // Every look he may be dressed in, shown or not.
  int skins = 0;
  for (Renderer* r : RenderersUnder(model->object()))
    if (r->object().name().rfind("Skin", 0) == 0 || r->object().name() == "Body") {
      ++skins;
      EXPECT_EQ(Text(DrawnColour(*r)), Text(lookcolours::kRunner)) << PathOf(r->object());
    }
  EXPECT_GT(skins, 9);
}

// Every authored piece, laid or parked: a train's, a moving train's and each barrier's body are
// in their kind's colour. Barriers are told apart by the move their pass trigger counts.
TEST_F(LookColoursTest, TrainsAndEachBarrierKindCarryTheirColour) {
  struct Kind {
    const char* bodyTag;
    const char* passTag;  // on the body's sibling "Pass"; null: any
    Color colour;
    int found = 0;
  };
  Kind kinds[] = {
      {"HitTrain", nullptr, lookcolours::kTrain},
      {"HitMovingTrain", nullptr, lookcolours::kMovingTrain},
      {"HitBarrier", "JumpBarrier", lookcolours::kJumpBarrier},
      {"HitBarrier", "RollBarrier", lookcolours::kRollBarrier},
      {"HitBarrier", "JumpHighBarrier", lookcolours::kHighBarrier},
  };
  for (Renderer* r : RenderersUnder(track->object())) {
    SceneObject& body = r->object();
    const SceneObject* pass = body.parent() ? body.parent()->FindChild("Pass") : nullptr;
    for (Kind& kind : kinds) {
      if (!body.CompareTag(kind.bodyTag)) continue;
      if (kind.passTag && !(pass && pass->CompareTag(kind.passTag))) continue;
      ++kind.found;
      EXPECT_EQ(Text(DrawnColour(*r)), Text(kind.colour)) << PathOf(body);
    }
  }
  for (const Kind& kind : kinds) EXPECT_GT(kind.found, 0) << kind.bodyTag << " " << (kind.passTag ? kind.passTag : "");
}

// Nothing the player meets falls back to the grey the painter gives a renderer without colour.
TEST_F(LookColoursTest, EveryRendererOfTheLaidPiecesTheRunnerAndThePursuersHasAColour) {
  ASSERT_FALSE(track->ActiveTrackPieces().empty());
  std::vector<SceneObject*> roots;
  for (const auto& piece : track->ActiveTrackPieces())
    if (piece) roots.push_back(&piece->object());
  roots.push_back(&runner->object());
  roots.push_back(&guard->object());
  int checked = 0;
  for (SceneObject* root : roots)
    for (Renderer* r : RenderersUnder(*root)) {
      // A glow takes the theme's copy, coloured by the theme, when its pickup first shows.
      if (r->GetComponent<Glow>()) continue;
      ++checked;
      EXPECT_NE(DrawnColour(*r), Color::Clear()) << PathOf(r->object());
    }
  EXPECT_GT(checked, 50);
}

TEST_F(LookColoursTest, TheColoursToReadAreVividAndFarInHueFromEachOtherAndTheSky) {
  struct Named {
    const char* name;
    Color colour;
  };
  const Named vivid[] = {
      {"runner", lookcolours::kRunner},
      {"train", lookcolours::kTrain},
      {"jump barrier", lookcolours::kJumpBarrier},
      {"roll barrier", lookcolours::kRollBarrier},
      {"high barrier", lookcolours::kHighBarrier},
  };
  // The sky and the fog as the started run set them, and the track bed under everything.
  const Named backdrop[] = {
      {"fog", engine::RenderSettings::fogColor()},
      {"sky top", engine::Shader::GetGlobalColor("_SkyGradientTopColor")},
      {"sky bottom", engine::Shader::GetGlobalColor("_SkyGradientBottomColor")},
      {"ground", lookcolours::kGround},
  };
  for (const Named& b : backdrop) ASSERT_NE(b.colour, Color::Clear()) << b.name;
  for (const Named& v : vivid) {
    EXPECT_GE(Saturation(v.colour), 0.85f) << v.name;
    for (const Named& b : backdrop) {
      // A pale or grey backdrop is far whatever its hue; a coloured one must be far in hue too.
      if (Saturation(b.colour) < 0.4f) continue;
      EXPECT_GE(HueDistance(v.colour, b.colour), 60.0f) << v.name << " against " << b.name;
    }
    for (const Named& other : vivid) {
      if (&other == &v) continue;
      EXPECT_GE(HueDistance(v.colour, other.colour), 30.0f) << v.name << " against " << other.name;
    }
  }
  // The runner and the trains, the two a screenshot must find, are the farthest apart.
  EXPECT_GE(HueDistance(lookcolours::kRunner, lookcolours::kTrain), 45.0f);
  for (const Named& b : backdrop) EXPECT_LT(Saturation(b.colour), 0.7f) << b.name;
}

}  // namespace
