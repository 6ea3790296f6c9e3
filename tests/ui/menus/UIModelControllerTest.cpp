// Menus tests: the menu model controller of the real game scene: models placed, re-dressed and
// posed per menu, boards put on them, celebrations over a screen's model, the brag loop, the race
// result models, and clearing that leaves nothing pointing at what it destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "presentation/AvatarAnimations.h"
#include "presentation/CharacterModel.h"
#include "presentation/CustomizeControl.h"
#include "profile/Characters.h"
#include "profile/GameDataInfo.h"
#include "tests/ui/screens/RaceGameFixture.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "ui/menus/UIModelController.h"
#include "ui/screens/RaceGameOverCell.h"
#include "ui/screens/RaceGameOverScreen.h"

namespace testsupport {
namespace {

using Menu = UIModelController::ModelScreen;
using Type = Characters::CharacterType;

// Checks the controller that places runner models under three anchors: the character screen, the
// game over screen and the celebration popup. The tests call it directly or through the screens,
// then look below the anchors to see which models stand there, what they wear and what they play.
// Destroyed models leave only at the end of a frame, so a Step comes between a clearing and the
// look at an anchor. Helpers read the outfit, the idles and the brag clip from the live objects
// instead of trusting what the controller remembers. Tests that expect a clean run end by checking
// that no error was logged, with FirstError as the failure text.
class UIModelControllerTest : public RaceGameTest {
 protected:
  void SetUp() override {
    RaceGameTest::SetUp();
    models = UIModelController::Instance();
    ASSERT_NE(models, nullptr);
  }

  // The runner models standing under an anchor (destroyed ones go at the end of the frame).
  static std::vector<CharacterModel*> ModelsUnder(engine::SceneObject* anchor) {
    std::vector<CharacterModel*> found;
    // A missing anchor counts as an empty one. Below it only direct children are looked at, and
    // those without a CharacterModel are passed over.
    if (!anchor) return found;
    for (std::size_t i = 0; i < anchor->childCount(); ++i)
      if (auto* model = anchor->child(i).GetComponent<CharacterModel>()) found.push_back(model);
    return found;
  }
  // The outfit set the model wears, by its model name, and the outfit's index in it.
  static std::string Wearing(const CharacterModel& model) {
    // The worn set is the parent of the mesh being rendered, so its object name can be compared
    // with the modelName of the character's record. No mesh gives an empty name.
    const engine::SkinnedMeshRenderer* body = model.currentRender.get();
    return body ? body->object().parent()->name() : std::string();
  }
  // Returns -1 when there is no mesh, no outfit set or no active skin. With several active the
  // lowest index is returned.
  static int OutfitOf(const CharacterModel& model) {
    const engine::SkinnedMeshRenderer* body = model.currentRender.get();
    const auto* set = body ? body->object().parent()->GetComponent<CustomizeControl>() : nullptr;
    if (!set) return -1;
    for (std::size_t i = 0; i < set->Skins.size(); ++i)
      if (const auto* skin = set->Skins[i].get(); skin && skin->object().activeSelf()) return static_cast<int>(i);
    return -1;
  }
  // The idles sit on the rendered mesh, not on the model's root object, so after re-dressing they
  // have to be looked up again.
  static AvatarAnimations* IdlesOf(const CharacterModel& model) {
    const engine::SkinnedMeshRenderer* body = model.currentRender.get();
    return body ? body->GetComponent<AvatarAnimations>() : nullptr;
  }
  static bool Idling(const CharacterModel& model) {
    const AvatarAnimations* idles = IdlesOf(model);
    // Reads the switch for the idles, not whether a clip is running at this moment.
    return idles && idles->PlayIdleAnimations;
  }
  static std::string ModelNameOf(Type type) {
    // TryGetModel can come back null for a type without a record, which gives an empty name here.
    const Characters::Model* record = Characters::TryGetModel(type);
    return record ? record->modelName : std::string();
  }
  static void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
  }
  // Steps frames until the brag clip changes or the loop ends; the clip playing afterwards.
  std::string NextBragClip() {
    const std::string before = models->currentBragClip();
    // The 600 frames are a limit against hanging. If they run out the old name is returned, which
    // a caller sees as a repeat. A list of one clip never changes the name, so this helper does
    // not suit it.
    StepUntil([&] { return models->currentBragClip() != before || !models->isBragLoopRunning(); }, 600);
    return models->currentBragClip();
  }

  std::string FirstError() const {
    // Entries are walked from the oldest, since a later error is often only a consequence of the
    // first.
    for (const engine::LogEntry& e : logs.Entries())
      if (e.level == engine::LogLevel::Error) return e.message;
    return {};
  }

  UIModelController* models = nullptr;
};

TEST_F(UIModelControllerTest, TheSceneHoldsTheControllerItsAnchorsAndClipsInTheMenuLayer) {
  EXPECT_EQ(UIModelController::Instance(), models);
  const engine::SceneObject* layer = screens->MenuElements3D.get();
  ASSERT_NE(layer, nullptr);
  for (engine::SceneObject* anchor : {models->CharacterAnchor(), models->GameOverAnchor(), models->CelebrationPopupAnchor()}) {
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->layer(), layer->layer()) << anchor->name();
    bool underLayer = false;
    // Walks up from the anchor to the scene root; the layer object may be any number of steps
    // above.
    for (const engine::SceneObject* up = anchor; up; up = up->parent()) underLayer |= up == layer;
    EXPECT_TRUE(underLayer) << anchor->name();
    // In front of the menu camera, where its models can be seen.
    EXPECT_GT(screens->Camera3D->WorldToScreenPoint(anchor->transform().position()).z, 0) << anchor->name();
    // Nothing is placed until a screen asks for a model, which lets the later tests count children
    // from zero.
    EXPECT_EQ(anchor->childCount(), 0u) << anchor->name();
  }
  EXPECT_GE(models->highScoreClips.size(), 3u);
  EXPECT_TRUE(models->raceIdleClip && models->raceConculationClip);
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(UIModelControllerTest, EachScreensModelStandsUnderItsAnchorInItsPoseDressedAndWithItsAnimation) {
  const UIPosScalesAndAtlas& c = *UIPosScalesAndAtlas::Instance();
  struct Case {
    Menu screen;
    engine::SceneObject* anchor;
    engine::Vector3 pos, scale, rot;
    // First whether the controller takes the model as its active one, then whether its idles are
    // switched on. The celebration rows are not active, because the model of the screen below
    // keeps that role.
    bool active, idles;
  };
  const Case cases[] = {
      {Menu::Character, models->CharacterAnchor(), c.characterScreenCharacterModelLocalPos,
       c.characterScreenCharacterModelLocalScl, c.characterScreenCharacterModelLocalRot, true, true},
      {Menu::EndlessGameOver, models->GameOverAnchor(), c.gameoverCharacterModelLocalPos,
       c.gameoverCharacterModelLocalScl, c.gameoverCharacterModelLocalRot, true, true},
      {Menu::Helms, models->CharacterAnchor(), c.helmetScreenCharacterModelLocalPos,
       c.helmetScreenCharacterModelLocalScl, c.helmetScreenCharacterModelLocalRot, true, false},
      {Menu::CelebrationCharacterUnlock, models->CelebrationPopupAnchor(),
       c.celebrationCharacterUnlockCharacterModelLocalPos, c.celebrationCharacterUnlockCharacterModelLocalScl,
       c.celebrationCharacterUnlockCharacterModelLocalRot, false, true},
      {Menu::CelebrationHelmUnlock, models->CelebrationPopupAnchor(), c.celebrationHelmUnlockCharacterModelLocalPos,
       c.celebrationHelmUnlockCharacterModelLocalScl, c.celebrationHelmUnlockCharacterModelLocalRot, false, false},
      {Menu::CelebrationHighScore, models->CelebrationPopupAnchor(), c.celebrationHighScoreCharacterModelLocalPos,
       c.celebrationHighScoreCharacterModelLocalScl, c.celebrationHighScoreCharacterModelLocalRot, false, false},
  };
  // The loop goes straight to _ActivateModel and so passes by ActivateCelebrationHelmUnlock, which
  // otherwise records the won board. The board celebration row needs it set.
  models->currentCelebrateHelmType = Helmets::HelmType::normal;
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.screen));
    // Each row starts from empty anchors; the Step lets the destroyed model of the row before
    // really leave.
    models->ClearModels();
    Step();
    engine::SceneObject* made = models->_ActivateModel(Type::pelsa, 1, k.screen);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), k.anchor);
    EXPECT_EQ(made->layer(), k.anchor->layer());
    ExpectNear(made->transform().localPosition(), k.pos);
    ExpectNear(made->transform().localScale(), k.scale);
    // The expected angles go through a quaternion as well, so both sides use the same form. An
    // angle of -90 and one of 270 are the same turn but would differ as plain numbers.
    ExpectNear(made->transform().localEulerAngles(), engine::Quaternion::Euler(k.rot).EulerAngles());
    CharacterModel& model = *made->GetComponent<CharacterModel>();
    EXPECT_EQ(Wearing(model), ModelNameOf(Type::pelsa));
    EXPECT_EQ(OutfitOf(model), 1);
    EXPECT_FALSE(model.meshFlypack->enabled());
    // The magnet has to be hidden everywhere except on the board celebration, where either state
    // is accepted.
    EXPECT_FALSE(model.meshCoinMagnet->enabled() && k.screen != Menu::CelebrationHelmUnlock);
    EXPECT_EQ(models->activeModel() == &model, k.active);
    EXPECT_EQ(Idling(model), k.idles);
  }
  // A value outside the menus makes nothing, and the placement's clearing has still been done.
  EXPECT_EQ(models->_ActivateModel(Type::pelsa, 0, static_cast<Menu>(7)), nullptr);
  // The last row left a high score model under the celebration anchor. It is gone after this
  // frame, which shows that the clearing ran although no model was made.
  Step();
  EXPECT_TRUE(ModelsUnder(models->CelebrationPopupAnchor()).empty());
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(UIModelControllerTest, TheCharacterScreenKeepsItsModelForTheSamePairAndReDressesItInPlaceOtherwise) {
  models->ShowMenuCharacterModel(Type::dravo, 0);
  std::vector<CharacterModel*> shown = ModelsUnder(models->CharacterAnchor());
  ASSERT_EQ(shown.size(), 1u);
  CharacterModel* model = shown.front();
  EXPECT_EQ(Wearing(*model), ModelNameOf(Type::dravo));
  EXPECT_TRUE(Idling(*model));
  // Lets the breathing clip run for a while, so that its time can tell a model left alone from one
  // started afresh.
  Step(30);
  const engine::AnimationClip* breath = IdlesOf(*model)->Breath.get();
  ASSERT_NE(breath, nullptr);
  const float playedFor = model->GetAnimation()->GetState(breath->name())->time();
  EXPECT_GT(playedFor, 0);

  // The same pair again leaves the model as it is, mid-idle.
  models->ShowMenuCharacterModel(Type::dravo, 0);
  Step();
  shown = ModelsUnder(models->CharacterAnchor());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front(), model);
  // A model dressed or started again would have its clip back near zero, below the time noted
  // before.
  EXPECT_GT(model->GetAnimation()->GetState(breath->name())->time(), playedFor);

  // Another outfit, then another character: the same object, re-dressed, idling again.
  models->ShowMenuCharacterModel(Type::dravo, 2);
  Step();
  shown = ModelsUnder(models->CharacterAnchor());
  ASSERT_EQ(shown.size(), 1u);
  // The pointer stays the same because re-dressing swaps what the model wears and does not replace
  // the object.
  EXPECT_EQ(shown.front(), model);
  EXPECT_EQ(OutfitOf(*model), 2);
  EXPECT_TRUE(Idling(*model));
  models->ShowMenuCharacterModel(Type::kemor, 1);
  Step();
  shown = ModelsUnder(models->CharacterAnchor());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front(), model);
  EXPECT_EQ(Wearing(*model), ModelNameOf(Type::kemor));
  EXPECT_EQ(OutfitOf(*model), 1);
  // The controller remembers the pair it shows, and this is what decides whether the next request
  // changes anything.
  EXPECT_EQ(models->currentCharacterModelShown(), Type::kemor);
  EXPECT_EQ(models->currentCThemeShownIndex(), 1);

  // Once cleared, the same pair makes a new model.
  models->ClearModels();
  Step();
  EXPECT_TRUE(ModelsUnder(models->CharacterAnchor()).empty());
  // The remembered pair has to go with the models. If kemor with outfit 1 still counted as shown,
  // this request would be skipped and the anchor would stay empty.
  models->ShowMenuCharacterModel(Type::kemor, 1);
  ASSERT_EQ(ModelsUnder(models->CharacterAnchor()).size(), 1u);
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(UIModelControllerTest, TheBoardScreenPutsTheBoardOnTheCurrentCharacterOnlyWhenItChanges) {
  GameDataInfo& profile = GameDataInfo::Instance();
  // The board screen is given only a board and an ability, so the runner comes from the profile,
  // which must be written first.
  profile.currentCharacter(static_cast<std::int32_t>(Type::vunto));
  models->ShowHelmetMenuModel(Helmets::HelmType::normal, Helmet::HelmAbility::None);
  CharacterModel* model = models->activeModel();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->object().parent(), models->CharacterAnchor());
  EXPECT_EQ(Wearing(*model), ModelNameOf(Type::vunto));
  // The runner rides the board with the preview clips, so the idles have to be off or they would
  // play over them.
  EXPECT_FALSE(Idling(*model));
  // A handle, not a raw pointer: it turns false once the board is destroyed, which is how the swap
  // is noticed further down.
  const engine::Handle<engine::SceneObject> board = model->currentHelmet;
  ASSERT_TRUE(board);
  EXPECT_EQ(board->parent(), model->GetHelmetRoot());
  engine::Animation& player = *model->GetAnimation();
  EXPECT_TRUE(player.IsPlaying("helmetPreview_hangtime"));

  // The board already shown with the same ability: nothing is made again.
  models->ShowHelmetMenuModel(Helmets::HelmType::normal, Helmet::HelmAbility::None);
  Step();
  EXPECT_EQ(models->activeModel(), model);
  // The same board object as before, so the repeated request neither rebuilt the board nor the
  // model.
  EXPECT_EQ(model->currentHelmet.get(), board.get());

  // Another ability of the same board puts it on again, with the magnet for a magnet board.
  models->ShowHelmetMenuModel(Helmets::HelmType::normal, Helmet::HelmAbility::Magent);
  Step();
  EXPECT_EQ(models->activeModel(), model);
  // The first board is destroyed at the end of the stepped frame, so its handle is now empty.
  EXPECT_FALSE(board);
  EXPECT_TRUE(model->currentHelmet);
  EXPECT_TRUE(model->meshCoinMagnet->enabled());
  EXPECT_EQ(models->currentHelmetShownAbility(), Helmet::HelmAbility::Magent);

  // The stack's pause takes the ride clips away; its resume rides again.
  models->StopHelmetMenuModelAnimation();
  EXPECT_FALSE(player.HasClip("helmetPreview_hangtime"));
  EXPECT_FALSE(player.HasClip("helmetPreview_run"));
  models->StartHelmetMenuModelAnimation();
  EXPECT_TRUE(player.IsPlaying("helmetPreview_hangtime"));
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(UIModelControllerTest, ACelebrationOverTheCharacterScreenKeepsItsModelAndClosingDestroysOnlyItsOwn) {
  models->ShowMenuCharacterModel(Type::oru, 0);
  CharacterModel* screenModel = models->activeModel();
  ASSERT_NE(screenModel, nullptr);
  // The celebration stands under its own anchor above the character screen. Placing a model
  // normally clears the others, so this call has to ask for the screen's model to be kept.
  engine::SceneObject* celebrated = models->ShowCharacterInCelebration(Type::bexa, 1, Menu::CelebrationCharacterUnlock);
  ASSERT_NE(celebrated, nullptr);
  Step();
  EXPECT_EQ(celebrated->parent(), models->CelebrationPopupAnchor());
  // Comparing whole lists checks both things at once: exactly one model, and the same one as
  // before.
  EXPECT_EQ(ModelsUnder(models->CharacterAnchor()), std::vector<CharacterModel*>{screenModel});
  EXPECT_EQ(models->activeModel(), screenModel);
  EXPECT_EQ(Wearing(*celebrated->GetComponent<CharacterModel>()), ModelNameOf(Type::bexa));

  // Closing touches only the celebration anchor; the screen's model and its role as the active one
  // stay.
  models->DeactivateCelebrationPopupModels();
  Step();
  EXPECT_TRUE(ModelsUnder(models->CelebrationPopupAnchor()).empty());
  EXPECT_EQ(ModelsUnder(models->CharacterAnchor()), std::vector<CharacterModel*>{screenModel});
  EXPECT_EQ(models->activeModel(), screenModel);

  // The celebration's keep flag was used up by its own placement: the next one clears.
  models->ShowCharacterInCelebration(Type::bexa, 1, Menu::CelebrationCharacterUnlock);
  // A direct placement that asks for nothing to be kept. Were the keep flag still set from the
  // celebration, both older models would survive it.
  models->_ActivateModel(Type::oru, 0, Menu::Helms);
  Step();
  EXPECT_TRUE(ModelsUnder(models->CelebrationPopupAnchor()).empty());
  ASSERT_EQ(ModelsUnder(models->CharacterAnchor()).size(), 1u);
  // The old model is destroyed by now, so its pointer is only compared and not followed.
  EXPECT_NE(ModelsUnder(models->CharacterAnchor()).front(), screenModel);
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(UIModelControllerTest, TheBoardCelebrationPutsTheWonBoardOnTheShownCharacter) {
  // The board celebration is given no character. It dresses its model as the one on the character
  // screen, here haltim.
  models->ShowMenuCharacterModel(Type::haltim, 0);
  engine::SceneObject* made = nullptr;
  models->ActivateCelebrationHelmUnlock(Helmets::HelmType::monster);
  // Stops the test if there is no model, because front() is used on the same list next.
  ASSERT_EQ(ModelsUnder(models->CelebrationPopupAnchor()).size(), 1u);
  made = &ModelsUnder(models->CelebrationPopupAnchor()).front()->object();
  CharacterModel& model = *made->GetComponent<CharacterModel>();
  EXPECT_EQ(Wearing(model), ModelNameOf(Type::haltim));
  ASSERT_NE(model.currentHelmet.get(), nullptr);
  EXPECT_EQ(model.currentHelmet->parent(), model.GetHelmetRoot());
  EXPECT_EQ(models->currentCelebrateHelmType, Helmets::HelmType::monster);
  // The model on the character screen was kept under the popup.
  EXPECT_EQ(ModelsUnder(models->CharacterAnchor()).size(), 1u);
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(UIModelControllerTest, TheBragLoopNeverRepeatsAClipAndEndsAfterTheClipPlayingWhenClosed) {
  models->ActivateCelebrationHighScore();
  ASSERT_TRUE(models->isBragLoopRunning());
  CharacterModel* model = ModelsUnder(models->CelebrationPopupAnchor()).front();
  engine::Animation& player = *model->GetAnimation();
  // Every clip is added to the player at the start, so the loop can later play whichever one it
  // draws.
  for (const auto& clip : models->highScoreClips) EXPECT_TRUE(player.HasClip(clip->name())) << clip->name();
  // The first clip is already chosen when the celebration is activated. With the twelve changes
  // that follow, 13 names are collected.
  std::vector<std::string> played{models->currentBragClip()};
  for (int i = 0; i < 12; ++i) played.push_back(NextBragClip());
  for (std::size_t i = 0; i < played.size(); ++i) {
    ASSERT_FALSE(played[i].empty()) << i;
    if (i > 0) {
      // Only neighbours must differ. A run such as one, two, one is allowed, since the loop avoids
      // just the clip it has played last.
      EXPECT_NE(played[i], played[i - 1]) << i;
    }
  }
  EXPECT_TRUE(player.IsPlaying(played.back()));

  // Closed half-way through a clip: that clip ends the loop, no further clip is drawn.
  Step(10);
  // Noted in the middle of a clip, to show that closing does not move on to another one.
  const std::string lastClip = models->currentBragClip();
  models->DeactivateCelebrationPopupModels();
  Step();
  EXPECT_TRUE(ModelsUnder(models->CelebrationPopupAnchor()).empty());
  // The model is already gone while the loop still waits for its clip to end, so from here on the
  // loop has to do without it.
  EXPECT_TRUE(models->isBragLoopRunning());
  EXPECT_EQ(models->currentBragClip(), lastClip);
  EXPECT_TRUE(StepUntil([&] { return !models->isBragLoopRunning(); }, 600));
  EXPECT_EQ(models->bragLoopCount(), 0);
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(UIModelControllerTest, ASecondCelebrationEndsTheFirstLoopInsteadOfReArmingIt) {
  models->ActivateCelebrationHighScore();
  Step(5);
  models->DeactivateCelebrationPopupModels();
  Step();
  // The first loop is still waiting for the end of its clip at this moment, because closing does
  // not end it at once.
  models->ActivateCelebrationHighScore();
  // A count of 2 would mean that the old loop lives on beside the new one and both draw clips.
  EXPECT_EQ(models->bragLoopCount(), 1);
  // Four clip changes give a leftover of the first loop time to wake up and show in the count.
  for (int i = 0; i < 4; ++i) NextBragClip();
  EXPECT_EQ(models->bragLoopCount(), 1);
  models->DeactivateCelebrationPopupModels();
  EXPECT_TRUE(StepUntil([&] { return models->bragLoopCount() == 0; }, 600));
  // Well after the loop has ended, so that a late restart would be noticed.
  Step(300);
  EXPECT_EQ(models->bragLoopCount(), 0);
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(UIModelControllerTest, ABragListOfOneClipReplaysItAndAnEmptyOneEndsTheLoop) {
  // A copy, because the next line replaces the list it comes from.
  const auto only = models->highScoreClips.front();
  models->highScoreClips = {only};
  models->ActivateCelebrationHighScore();
  CharacterModel* model = ModelsUnder(models->CelebrationPopupAnchor()).front();
  engine::Animation& player = *model->GetAnimation();
  // Past two lengths of a one-shot clip it is still playing: it was played again.
  const int frames = static_cast<int>(only->length() / kFrame * 2.5);
  // The wait is two and a half clip lengths. For a clip of one second that is two full plays and
  // half of a third, so a clip played only once would have stopped long ago.
  Step(frames);
  EXPECT_TRUE(models->isBragLoopRunning());
  EXPECT_EQ(models->currentBragClip(), only->name());
  EXPECT_TRUE(player.IsPlaying(only->name()));
  // The time has to lie within the current play, which shows that the clip was started again and
  // did not just run past its end.
  EXPECT_LT(player.GetState(only->name())->time(), only->length());

  models->highScoreClips.clear();
  // The loop over the single clip is still running here. The new celebration ends it and, with
  // nothing to draw, leaves no loop behind, without needing a frame.
  models->ActivateCelebrationHighScore();
  EXPECT_FALSE(models->isBragLoopRunning());
  EXPECT_EQ(models->bragLoopCount(), 0);
  Step(10);
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(UIModelControllerTest, ClearingEndsTheBragLoopAndEmptiesTheRaceSlots) {
  models->ActivateRaceGameOverModel(Type::vunto, 0, {0, 0, 0});
  models->ActivateRaceGameOverModel(Type::pelsa, 0, {0, 0, 0});
  models->ActivateCelebrationHighScore();
  ASSERT_TRUE(models->isBragLoopRunning());
  // Makes sure that a slot was filled, so that the empty slots further down are the work of the
  // clearing.
  ASSERT_NE(models->raceModel(0), nullptr);
  Step(5);
  models->ClearModels();
  // Checked without a Step in between: clearing ends the loop at once, whereas closing the popup
  // lets the current clip play out.
  EXPECT_FALSE(models->isBragLoopRunning());
  EXPECT_EQ(models->bragLoopCount(), 0);
  EXPECT_EQ(models->currentBragClip(), "");
  EXPECT_EQ(models->raceModelCount(), 0);
  // Each slot must be null and not only the count zero, because a slot left set would point at a
  // destroyed model.
  for (int slot = 0; slot < UIModelController::kRaceModelSlots; ++slot) {
    EXPECT_EQ(models->raceModel(slot), nullptr);
  }
  EXPECT_EQ(models->activeModel(), nullptr);
  // The stack's race pause and resume find nothing to touch.
  models->StopMatchGameoverModelAnimation();
  models->UpdateMatchGameoverModelAnimation();
  // Enough frames for anything still waiting to wake up; it must neither log an error nor put a
  // model back.
  Step(200);
  for (engine::SceneObject* anchor : {models->CharacterAnchor(), models->GameOverAnchor(), models->CelebrationPopupAnchor()})
    EXPECT_EQ(anchor->childCount(), 0u) << anchor->name();
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(UIModelControllerTest, TheFirstRaceModelConcludesThenIdlesTheOthersIdleAndAFourthIsRefused) {
  const UIPosScalesAndAtlas& c = *UIPosScalesAndAtlas::Instance();
  const engine::Vector3 spots[] = {{-200, 100, 0}, {0, 100, 0}, {200, 100, 0}};
  const Type runners[] = {Type::gorwen, Type::quembar, Type::vunto};
  // The slots fill in the order of the calls, and slot 0 is the one treated as the first.
  for (int i = 0; i < 3; ++i) models->ActivateRaceGameOverModel(runners[i], 0, spots[i]);
  ASSERT_EQ(models->raceModelCount(), 3);
  const std::string conclusion = models->raceConculationClip->name(), idle = models->raceIdleClip->name();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    CharacterModel* model = models->raceModel(i);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->object().parent(), models->GameOverAnchor());
    EXPECT_EQ(Wearing(*model), ModelNameOf(runners[i]));
    ExpectNear(model->transform().localScale(), c.raceGameoverCharacterModelLocalScl);
    // The model stands where the row's spot is seen on the screen.
    const engine::Vector3 seen = screens->Camera3D->WorldToScreenPoint(model->transform().position());
    // The spots are given in the space of the 2D camera while the models stand before the 3D one.
    // Both are projected to the screen and must meet within half a pixel.
    const engine::Vector3 spot = screens->Camera2DNormal->WorldToScreenPoint(spots[i]);
    EXPECT_NEAR(seen.x, spot.x, 0.5f);
    EXPECT_NEAR(seen.y, spot.y, 0.5f);
    EXPECT_GT(seen.z, 0);
    engine::Animation& player = *model->GetAnimation();
    // The first plays the conclusion and the others go straight to the idle, so for each model
    // exactly one of the two clips runs.
    EXPECT_EQ(player.IsPlaying(conclusion), i == 0);
    EXPECT_EQ(player.IsPlaying(idle), i != 0);
  }
  // Waits for at most the length of the conclusion plus 60 frames. The result of the wait is not
  // used, so the line after it checks the idle itself.
  StepUntil([&] { return models->raceModel(0)->GetAnimation()->IsPlaying(idle); },
            static_cast<int>(models->raceConculationClip->length() / kFrame) + 60);
  EXPECT_TRUE(models->raceModel(0)->GetAnimation()->IsPlaying(idle));

  logs.Clear();
  // The three slots are taken, so this call must leave the models as they are and log one warning.
  models->ActivateRaceGameOverModel(Type::oru, 0, spots[0]);
  EXPECT_EQ(models->raceModelCount(), 3);
  EXPECT_EQ(ModelsUnder(models->GameOverAnchor()).size(), 3u);
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(UIModelControllerTest, TheRaceResultScreenStagesItsRowsRunnersAndLeavingItClearsThem) {
  screens->RaceGameOverTriggered();
  auto* result = Screen<RaceGameOverScreen>("MatchGameoverUI");
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->one && result->two && result->three);
  // Filling a row also stages its runner, with the character and outfit given here. The third row
  // is left unfilled, so two models are expected and not three.
  result->one->Set(83456, "de", "Runner", Type::pelsa, 1, true);
  result->two->Set(91005, "br", "Rival", Type::oru, 0, false);
  ASSERT_EQ(models->raceModelCount(), 2);
  EXPECT_EQ(Wearing(*models->raceModel(0)), ModelNameOf(Type::pelsa));
  EXPECT_EQ(OutfitOf(*models->raceModel(0)), 1);
  EXPECT_EQ(Wearing(*models->raceModel(1)), ModelNameOf(Type::oru));
  EXPECT_EQ(ModelsUnder(models->GameOverAnchor()).size(), 2u);

  // Nothing is cleared by hand: moving to another screen has to empty the slots and the anchor.
  screens->PushScreen("FrontUI");
  Step();
  EXPECT_EQ(Top(), "FrontUI");
  EXPECT_EQ(models->raceModelCount(), 0);
  EXPECT_TRUE(ModelsUnder(models->GameOverAnchor()).empty());
}

TEST_F(UIModelControllerTest, APopupPausesTheMenuModelsAndItsClosingBringsThemBack) {
  models->ShowMenuCharacterModel(Type::pelsa, 0);
  // The reference may be used to the end of the test, because the popup hides the model and does
  // not destroy it.
  CharacterModel& model = *models->activeModel();
  ASSERT_TRUE(Idling(model));
  screens->QueuePopup("UnLockRacePopup");
  ASSERT_EQ(screens->GetCurrentPopupName(), "UnLockRacePopup");
  // The pause has already happened when QueuePopup returns, as no frame is stepped before these
  // checks. Both the anchors and the idles are switched off.
  EXPECT_FALSE(models->CharacterAnchor()->activeSelf());
  EXPECT_FALSE(models->GameOverAnchor()->activeSelf());
  EXPECT_FALSE(Idling(model));
  screens->ClosePopup("UnLockRacePopup");
  Step();
  EXPECT_TRUE(models->CharacterAnchor()->activeSelf());
  // Making the anchor active again is not enough; the idles have their own switch and must be
  // turned back on too.
  EXPECT_TRUE(Idling(model));
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(UIModelControllerTest, SelectingThePairForPlayWritesTheProfileAndReDressesTheRunner) {
  GameDataInfo& profile = GameDataInfo::Instance();
  // Writes both halves of the pair, the character and the outfit index, so the two cannot drift
  // apart in the profile.
  models->SelectCharacterForPlay(Type::vunto, 2);
  EXPECT_EQ(profile.currentCharacter(), static_cast<std::int32_t>(Type::vunto));
  EXPECT_EQ(profile.currentThemeIndex(), 2);
  // The board is chosen on its own and stored in its own profile value.
  models->SelectCurrentHelmShown(Helmets::HelmType::monster);
  EXPECT_EQ(profile.currentHelmet(), Helmets::HelmType::monster);
  EXPECT_EQ(Errors(), 0) << FirstError();
}

}  // namespace
}  // namespace testsupport
