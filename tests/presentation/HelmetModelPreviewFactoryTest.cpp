// Presentation tests: the menus' board previews: boards for the board list, a board put on a menu
// model with the magnet for magnet boards, and the model's jump onto the board and ride.
#include <gtest/gtest.h>

#include <string>

#include "core/util/Layers.h"
#include "engine/Animation.h"
#include "engine/Renderer.h"
#include "presentation/HelmetModelPreviewFactory.h"
#include "tests/presentation/ModelFixture.h"

namespace {

using Board = Helmets::HelmType;
using Ability = Helmet::HelmAbility;

// Runs the preview factory against a three-row board table and two preview entries. Each test
// builds a character model, asks the factory for a board through Preview or
// GetHelmetModelForScroll, and then reads the result from the scene: the bone's children, the
// magnet mesh and the clips on the model's player. The third table row has no preview entry, which
// opens the failure paths. The base fixture has to be set up first, because the templates are
// registered in its runtime.
class PreviewTest : public presentationtest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    Helmets::helmData.clear();
    Helmets::helmData[Board::normal].helmModelName = "helm_normal";
    Helmets::helmData[Board::monster].helmModelName = "helm_monster";
    // This board has a table row but neither an entry nor a template, so its name can be looked up
    // while its preview cannot. Board::notset, used in the last test, lacks even the row.
    Helmets::helmData[Board::rome].helmModelName = "helm_unlisted";
    auto board = [](engine::SceneObject& root) {
      engine::SceneObject::Create("Deck", &root).AddComponent<engine::MeshRenderer>();
    };
    rt().resources.RegisterTemplate("Test/helm_normal", board);
    rt().resources.RegisterTemplate("Test/helm_normal_list", board);
    rt().resources.RegisterTemplate("Test/helm_monster", board);

    engine::SceneObject& holder = engine::SceneObject::Create("Previews");
    // The entries are filled in while the holder is inactive, so whatever the factory does on
    // activation finds them in place.
    holder.SetActive(false);
    factory = &holder.AddComponent<HelmetModelPreviewFactory>();
    factory->helmets = {Entry("helm_normal", "Test/helm_normal", "Test/helm_normal_list"),
                        Entry("helm_monster", "Test/helm_monster", "")};
    holder.SetActive(true);
  }

  // Both entries share one pose and one pair of clips, so the tests can use the same clip names
  // and angles whichever board they preview.
  HelmetModelPreviewFactory::HelmetModelMenuData Entry(const char* name, const char* onModel, const char* inList) {
    HelmetModelPreviewFactory::HelmetModelMenuData entry;
    entry.name = name;
    entry.eulerAngles = {10, 20, 30};
    entry.menuYPos = 1.5f;
    entry.hangtimeClip = jumpOn;
    entry.runClip = ride;
    entry.helmetPrefab = onModel;
    entry.helmetPrefabInScroll = inList;
    return entry;
  }

  void Preview(CharacterModel& model, Board board, Ability ability, bool animate = true) {
    factory->ChangeHelmet(board, model.helmetRoot.get(), *model.characterAnimation, animate, ability);
  }

  // Half a second is 30 frames at 60 frames a second, so a test that steps 40 frames is past the
  // jump and into the looping ride.
  std::shared_ptr<engine::AnimationClip> jumpOn = engine::AnimationClip::Create("previewJumpOn", 0.5f);
  std::shared_ptr<engine::AnimationClip> ride =
      engine::AnimationClip::Create("previewRide", 0.8f, engine::WrapMode::Loop);
  HelmetModelPreviewFactory* factory = nullptr;
};

TEST_F(PreviewTest, TheSceneFindsItsPreviewBuilder) { EXPECT_EQ(HelmetModelPreviewFactory::Instance(), factory); }

TEST_F(PreviewTest, AListBoardUsesItsListTemplateInItsMenuPoseUnderANamedHolder) {
  engine::SceneObject* holder = factory->GetHelmetModelForScroll("helm_normal", Board::normal);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->name(), "Helmet: helm_normal");
  ASSERT_EQ(holder->childCount(), 1u);
  const engine::SceneObject& board = holder->child(0);
  EXPECT_TRUE(engine::Quaternion::Angle(board.transform().localRotation(), engine::Quaternion::Euler(10, 20, 30)) <
              0.01f);
  EXPECT_FLOAT_EQ(board.transform().localPosition().y, 1.5f);
  EXPECT_FALSE(logs.Contains("no board template"));

  // Without a list template the list shows the model's board.
  engine::SceneObject* other = factory->GetHelmetModelForScroll("helm_monster", Board::monster);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->childCount(), 1u);
}

// Without an entry there is no menu pose to read, so the factory answers with a fixed rotation
// instead of failing, while the list model is null.
TEST_F(PreviewTest, ABoardWithoutAnEntryGetsNoListModelAndTheFallbackPose) {
  EXPECT_EQ(factory->GetHelmetModelForScroll("helm_unlisted", Board::rome), nullptr);
  const engine::Quaternion pose = factory->GetHelmetDefaultRotation("helm_unlisted");
  EXPECT_LT(engine::Quaternion::Angle(pose, engine::Quaternion::Euler(194, 110.5f, 180)), 0.01f);
}

TEST_F(PreviewTest, AMagnetBoardShowsTheMagnetAndTheNextBoardHidesItAgain) {
  CharacterModel& model = MakeModel();
  Preview(model, Board::monster, Ability::Magent);
  EXPECT_TRUE(model.meshCoinMagnet->enabled());
  Preview(model, Board::normal, Ability::None);
  EXPECT_FALSE(model.meshCoinMagnet->enabled());
  EXPECT_EQ(factory->characterModel.get(), &model);
  // The bone holds the one board of the last preview, on the menu layer.
  engine::SceneObject& bone = *model.helmetRoot;
  // No frame is stepped between the two previews, so the first board has to leave the bone inside
  // the second ChangeHelmet call, not at the end of a frame.
  ASSERT_EQ(bone.childCount(), 1u);
  EXPECT_EQ(model.currentHelmet.get(), &bone.child(0));
  // The layer is read from the Deck child, not from the board's root: setting it on the root alone
  // would fail here.
  EXPECT_EQ(bone.child(0).FindChild("Deck")->layer(), Layers::Instance()._3DGUI);
}

TEST_F(PreviewTest, PreviewingTwiceAddsTheClipsOnceJumpsOnEachTimeThenRides) {
  CharacterModel& model = MakeModel();
  engine::Animation& player = *model.characterAnimation;
  // The model's player may hold clips of its own, so the counts are compared with this baseline.
  const std::size_t clipsBefore = player.clipCount();
  for (int preview = 0; preview < 2; ++preview) {
    Preview(model, Board::normal, Ability::None);
    // The two clips are the jump and the ride. The second pass expects the same total, so a clip
    // that is already there must not be added again.
    EXPECT_EQ(player.clipCount(), clipsBefore + 2);
    EXPECT_TRUE(player.IsPlaying("previewJumpOn")) << preview;
    // A jump that looped would not end and hand over to the ride.
    EXPECT_EQ(player.GetState("previewJumpOn")->wrapMode(), engine::WrapMode::Once);
    EXPECT_FALSE(player.IsPlaying("previewRide")) << preview;
    Step(40);  // past the jump onto the board
    EXPECT_TRUE(player.IsPlaying("previewRide")) << preview;
    EXPECT_FALSE(player.IsPlaying("previewJumpOn")) << preview;
  }
  // Stopping takes both preview clips off the player again, which brings the count back to the
  // baseline.
  factory->StopAnimation(Board::normal, player);
  EXPECT_EQ(player.clipCount(), clipsBefore);
}

TEST_F(PreviewTest, StoppingPreviewClipsAModelNeverHadChangesNothing) {
  CharacterModel& model = MakeModel();
  engine::Animation& player = *model.characterAnimation;
  const std::size_t clipsBefore = player.clipCount();
  factory->StopAnimation(Board::normal, player);
  // This board has no preview entry, so there are no clip names to remove; the call must still
  // return quietly.
  factory->StopAnimation(Board::rome, player);
  EXPECT_EQ(player.clipCount(), clipsBefore);
}

TEST_F(PreviewTest, ABoardWithoutAPreviewEntryIsLoggedAndTheModelKeepsItsBoard) {
  CharacterModel& model = MakeModel();
  Preview(model, Board::normal, Ability::None, false);
  engine::SceneObject* board = model.currentHelmet.get();
  // The magnet is asked for on purpose: it stays hidden, and the old board stays on the bone, only
  // if the entry is looked up before the model is touched.
  Preview(model, Board::rome, Ability::Magent);
  EXPECT_TRUE(logs.Contains("could not find sample player model for 'helm_unlisted'.", engine::LogLevel::Error));
  EXPECT_EQ(model.currentHelmet.get(), board);
  EXPECT_FALSE(model.meshCoinMagnet->enabled());
}

TEST_F(PreviewTest, ABoardKindTheTableLacksIsLoggedAndChangesNothing) {
  CharacterModel& model = MakeModel();
  Preview(model, Board::notset, Ability::Magent);
  // The wording and number of the errors are left open; at least one must be logged.
  EXPECT_GE(ErrorCount(), 1);
  EXPECT_EQ(model.currentHelmet.get(), nullptr);
  EXPECT_FALSE(model.meshCoinMagnet->enabled());
}

}  // namespace
