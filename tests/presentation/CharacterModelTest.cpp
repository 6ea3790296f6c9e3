// Presentation tests: the runner model dresses itself from the profile and the character table,
// resets a locked or unknown current character, keeps its automatic revives, shows one outfit set
// and variant, poses a shown set, and takes boards for menu previews.
#include <gtest/gtest.h>

#include <string>

#include "core/util/Layers.h"
#include "engine/Animation.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "presentation/CharacterCustomization.h"
#include "presentation/CustomizeControl.h"
#include "tests/presentation/ModelFixture.h"

namespace {

using presentationtest::ModelTest;
using presentationtest::Type;

// The model names of the sets a model shows, and the variants shown in the one set shown.
struct Dressing {
  // Lists, not single values, so that a second set or variant left showing by mistake makes the
  // comparison fail.
  std::vector<std::string> shownSets;
  std::vector<int> shownVariants;
};

Dressing DressingOf(const CharacterModel& model) {
  Dressing dressing;
  const CharacterCustomization* customization = model.characterCustomization.get();
  // A model without its customization reads as showing nothing.
  if (!customization) return dressing;
  for (const auto& entry : customization->Customs) {
    const CustomizeControl* set = entry.customSets.get();
    // A hidden set is skipped together with its variants: activeSelf tells about the variant
    // object alone, so a variant may still be on inside a set that is off.
    if (!set || !set->object().activeSelf()) continue;
    dressing.shownSets.push_back(entry.name);
    for (std::size_t i = 0; i < set->Skins.size(); ++i)
      if (set->Skins[i]->object().activeSelf()) dressing.shownVariants.push_back(static_cast<int>(i));
  }
  return dressing;
}

// Finds a set by its model name. A wrong name is recorded as a failure, and the first set is
// returned so that the reference is valid and the test can run on; this needs at least one entry
// in Customs.
CustomizeControl& SetOf(const CharacterModel& model, const std::string& name) {
  for (const auto& entry : model.characterCustomization->Customs)
    if (entry.name == name) return *entry.customSets;
  ADD_FAILURE() << "no set " << name;
  return *model.characterCustomization->Customs.front().customSets;
}

// The profile a model meets at its creation, and what the model makes of it.
struct CreationCase {
  const char* what;
  // The saved character's number, which may be locked or missing from the table.
  int current;
  int outfit;
  int paid;  // towards the current character
  int expectedCharacter;
  int expectedOutfit;
  const char* expectedSet;
};

// ModelTest is already a test fixture, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CharacterModelCreation : public ModelTest, public ::testing::WithParamInterface<CreationCase> {};

TEST_P(CharacterModelCreation, DressesAsTheProfilesPlayableCharacter) {
  const CreationCase& c = GetParam();
  GameDataInfo& profile = Profile();
  // The profile is filled in before MakeModel, because the model reads it while it is being
  // created.
  profile.currentCharacter(c.current);
  if (c.paid > 0) profile.CollectCharacterPrice(static_cast<Type>(c.current), c.paid);
  profile.currentThemeIndex(c.outfit);

  CharacterModel& model = MakeModel();

  // A reset is written back to the profile, not just shown on the model, so both numbers are
  // checked there.
  EXPECT_EQ(profile.currentCharacter(), c.expectedCharacter) << c.what;
  EXPECT_EQ(profile.currentThemeIndex(), c.expectedOutfit) << c.what;
  const Dressing dressing = DressingOf(model);
  EXPECT_EQ(dressing.shownSets, std::vector<std::string>{c.expectedSet}) << c.what;
  EXPECT_EQ(dressing.shownVariants, std::vector<int>{c.expectedOutfit}) << c.what;
  // The model's current renderer must be the body of the set that shows, or later changes would go
  // to a hidden one.
  EXPECT_EQ(model.currentRender.get(), SetOf(model, c.expectedSet).body.get()) << c.what;
}

// Character 1 is tried with 99 and with 100 paid, the two sides of the point where it becomes
// playable. A reset takes the outfit back to 0 as well, while a character that is kept keeps its
// outfit, 2 in the third case.
INSTANTIATE_TEST_SUITE_P(
    Profiles, CharacterModelCreation,
    ::testing::Values(CreationCase{"a locked character is reset", 1, 2, 0, 0, 0, "Character_Vunto"},
                      CreationCase{"a half-paid character is reset", 1, 1, 99, 0, 0, "Character_Vunto"},
                      CreationCase{"a paid character is kept", 1, 2, 100, 1, 2, "Character_Pelsa"},
                      CreationCase{"a free character with a price is kept", 6, 1, 0, 6, 1, "Character_Haltim"},
                      CreationCase{"a character the table lacks is reset", 9, 0, 0, 0, 0, "Character_Vunto"}));

TEST_F(ModelTest, ACharacterThatRevivesItselfDoesSoAsOftenAsItsTableSaysInEachRun) {
  Profile().currentCharacter(static_cast<int>(Type::quembar));
  // Paid for first, since the model would otherwise reset a locked character at its creation.
  Profile().CollectCharacterPrice(Type::quembar, 50);
  CharacterModel& model = MakeModel();
  ASSERT_TRUE(model.autoRevive);
  std::vector<bool> answers;
  // One try more than the two revives: the count goes 2, 1, 0, which gives yes, yes, no.
  for (int revive = 0; revive < 3; ++revive) {
    answers.push_back(model.CanAutoRevive());
    // Asking does not use up a revive; the caller lowers the count itself.
    if (model.CanAutoRevive()) model.setReviveCount(model.ReviveCount() - 1);
  }
  EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
  model.ResetAutoReviveCount();
  EXPECT_EQ(model.ReviveCount(), 2);
  EXPECT_TRUE(model.CanAutoRevive());
}

TEST_F(ModelTest, ACharacterWithoutTheAbilityNeverRevivesItselfWhateverItsCount) {
  Profile().currentCharacter(static_cast<int>(Type::gorwen));
  CharacterModel& model = MakeModel();
  EXPECT_FALSE(model.autoRevive);
  EXPECT_FALSE(model.CanAutoRevive());
  // Refilling the count must not grant the ability: autoRevive decides before the count does.
  model.ResetAutoReviveCount();
  EXPECT_FALSE(model.CanAutoRevive());
}

TEST_F(ModelTest, PickingAnotherCharacterRedressesTheModelAndTakesItsRevives) {
  CharacterModel& model = MakeModel();
  // The starting character has no revives, so the two found at the end must have come with the new
  // one.
  ASSERT_FALSE(model.CanAutoRevive());
  Profile().CollectCharacterPrice(Type::quembar, 50);
  // The call below takes the character and the outfit from the profile, so both are set before it.
  Profile().currentCharacter(static_cast<int>(Type::quembar));
  Profile().currentThemeIndex(1);
  model.ChangeCharacterOfPlayByPlayerInfo();
  const Dressing dressing = DressingOf(model);
  EXPECT_EQ(dressing.shownSets, std::vector<std::string>{"Character_Quembar"});
  EXPECT_EQ(dressing.shownVariants, std::vector<int>{1});
  EXPECT_TRUE(model.CanAutoRevive());
  EXPECT_EQ(model.ReviveCount(), 2);
}

// A save edited after the launch: the model logs once and wears the first character's first look.
TEST_F(ModelTest, ACurrentCharacterMissingFromTheTableFallsBackToTheFirstOneLoggedOnce) {
  CharacterModel& model = MakeModel();
  // Set after the model exists, because an unknown character present at creation is reset there
  // and would never reach the fallback tested here.
  Profile().currentCharacter(42);
  // Errors are compared with this count, so anything logged while the model was made does not
  // matter.
  const int before = ErrorCount();
  model.ChangeCharacterOfPlayByPlayerInfo();
  model.ChangeCharacterOfPlayByPlayerInfo();
  EXPECT_EQ(ErrorCount() - before, 1);
  EXPECT_EQ(DressingOf(model).shownSets, std::vector<std::string>{"Character_Vunto"});
  EXPECT_EQ(DressingOf(model).shownVariants, std::vector<int>{0});
}

TEST_F(ModelTest, ANegativeOutfitDressesInTheFirstOutfitLoggedOnce) {
  CharacterModel& model = MakeModel();
  const int before = ErrorCount();
  model.ChangeCharacterModel("Character_Pelsa", -3, false);
  // A different negative number, to show that the log is limited for bad outfits in general and
  // not once per value.
  model.ChangeCharacterModel("Character_Pelsa", -1, false);
  EXPECT_EQ(ErrorCount() - before, 1);
  EXPECT_EQ(DressingOf(model).shownSets, std::vector<std::string>{"Character_Pelsa"});
  EXPECT_EQ(DressingOf(model).shownVariants, std::vector<int>{0});
}

TEST_F(ModelTest, WithoutACharacterTableTheModelKeepsItsLookAndTheProfileItsChoice) {
  // The table is emptied before the model is made. With nothing to check the character against,
  // the saved 3 must be left alone and not reset to 0.
  presentationtest::ModelTest::UseRoster({});
  Profile().currentCharacter(3);
  CharacterModel& model = MakeModel();
  EXPECT_EQ(Profile().currentCharacter(), 3);
  EXPECT_TRUE(DressingOf(model).shownSets.empty());
  EXPECT_FALSE(model.CanAutoRevive());
}

TEST_F(ModelTest, AModelNameWithoutASetHidesEverySetAndKeepsTheBody) {
  CharacterModel& model = MakeModel();
  // Kept to compare identity: an unknown model name must not leave the model without a body
  // renderer.
  engine::SkinnedMeshRenderer* body = model.currentRender.get();
  ASSERT_NE(body, nullptr);
  model.ChangeCharacterModel("Character_Nobody", 0, false);
  EXPECT_TRUE(DressingOf(model).shownSets.empty());
  EXPECT_EQ(model.currentRender.get(), body);
}

TEST_F(ModelTest, AnOutfitBeyondTheVariantsHidesThemAllAndKeepsTheBodysMaterial) {
  CharacterModel& model = MakeModel();
  CustomizeControl& set = SetOf(model, "Character_Vunto");
  const auto material = set.body->sharedMaterial();
  // The body takes the material of the variant it switches to, here the third.
  set.ChangeSkin(2);
  EXPECT_EQ(set.body->sharedMaterial(), set.Skins[2]->sharedMaterial());
  // The size is the first index past the end. It hides all the variants, and the body goes on
  // wearing what variant 2 gave it.
  set.ChangeSkin(static_cast<int>(set.Skins.size()));
  for (const auto& skin : set.Skins) EXPECT_FALSE(skin->object().activeSelf());
  EXPECT_EQ(set.body->sharedMaterial(), set.Skins[2]->sharedMaterial());
  EXPECT_NE(material, nullptr);
}

TEST_F(ModelTest, ForcedDressingRetintsEveryVariantAndTheBodyWithTheirOwnCopies) {
  CharacterModel& model = MakeModel();
  CustomizeControl& set = SetOf(model, "Character_Pelsa");
  // Taken before the forced dressing, as the original to compare with afterwards.
  const auto shared = set.Skins[1]->sharedMaterial();
  model.ChangeCharacterOfPlayById(Type::pelsa, 1);
  const auto tinted = set.Skins[1]->sharedMaterial();
  // A different pointer with the same name shows that the variant now wears a copy.
  ASSERT_NE(tinted, shared);
  EXPECT_EQ(tinted->name(), shared->name());
  EXPECT_EQ(tinted->shader(), set.shader);
  EXPECT_FLOAT_EQ(tinted->GetFloat("_Factor"), 0.33f);
  EXPECT_EQ(tinted->GetColor("_MainColor"), engine::Color(0.3f, 0.3f, 0.3f, 0));
  EXPECT_FLOAT_EQ(set.body->sharedMaterial()->GetFloat("_Factor"), 0.33f);
  // The body has a copy of its own, so tinting one later does not tint the other.
  EXPECT_NE(set.body->sharedMaterial(), tinted);
  // The original has gained no tint property, so whatever else uses that material looks as before.
  EXPECT_FALSE(shared->HasProperty("_Factor"));
}

TEST_F(ModelTest, ARestPoseEntryOnTheRotationsWSetsOnlyThatComponent) {
  CharacterModel& model = MakeModel();
  engine::SceneObject& bone = *model.Bip;
  // Distinct values in each component, so a write to any of the wrong ones would show.
  bone.transform().setLocalRotation({0.1f, 0.2f, 0.3f, 0.4f});
  bone.transform().setLocalPosition({1, 2, 3});
  CustomizeControl& set = SetOf(model, "Character_Vunto");
  auto pose = std::make_shared<AnimationClipData>();
  // The first entry writes the value 1 to w. The other two name a bone that does not exist and a
  // property that is not a known one, and both must be passed over without changing anything.
  pose->datas = {{1, "Bip", "m_LocalRotation.w"}, {7, "Nowhere", "m_LocalPosition.x"}, {9, "Bip", "m_Colour.r"}};
  set.clipdata = pose;
  set.ResetTransform();
  const engine::Quaternion q = bone.transform().localRotation();
  EXPECT_FLOAT_EQ(q.x, 0.1f);
  EXPECT_FLOAT_EQ(q.y, 0.2f);
  EXPECT_FLOAT_EQ(q.z, 0.3f);
  // Just w changes, from 0.4 to 1; the rotation is not normalised afterwards, or x, y and z would
  // have moved too.
  EXPECT_FLOAT_EQ(q.w, 1);
  EXPECT_EQ(bone.transform().localPosition(), engine::Vector3(1, 2, 3));
}

TEST_F(ModelTest, AShownSetPutsTheRootBoneBackToItsRestPose) {
  CharacterModel& model = MakeModel();
  // Moved away from the rest position, so the return to (0, 5, 0) has to come from showing the
  // set.
  model.Bip->transform().setLocalPosition({4, 0, 4});
  model.ChangeCharacterModel("Character_Pelsa", 0, false);
  EXPECT_EQ(model.Bip->transform().localPosition(), engine::Vector3(0, 5, 0));
}

TEST_F(ModelTest, AFrozenPoseHoldsItsClipAtTheFrameItNames) {
  CharacterModel& model = MakeModel();
  CustomizeControl& set = SetOf(model, "Character_Gorwen");
  set.adjustAnimation = true;
  set.animClip = engine::AnimationClip::Create("menuPose", 2.0f);
  // The pose is held at 12 / 24 = 0.5 of the state's time; the clip's length of 2 does not enter
  // into it.
  set.frame = 12;
  set.totalFrame = 24;
  model.ChangeCharacterModel("Character_Gorwen", 0, false);
  engine::Animation& player = *model.characterAnimation;
  const engine::AnimationState* pose = player.GetState("menuPose");
  ASSERT_NE(pose, nullptr);
  EXPECT_FLOAT_EQ(pose->time(), 0.5f);
  // The clip counts as playing but at speed 0, which is why the pose is still at 0.5 after the ten
  // steps below.
  EXPECT_FLOAT_EQ(pose->speed(), 0);
  EXPECT_TRUE(player.IsPlaying("menuPose"));
  EXPECT_EQ(player.clip(), set.animClip);
  Step(10);
  EXPECT_FLOAT_EQ(player.GetState("menuPose")->time(), 0.5f);
  model.ChangeCharacterModel("Character_Vunto", 0, false);
  // The animation player is shared by the sets, so the frozen clip has to leave it when another
  // set is shown.
  EXPECT_FALSE(player.HasClip("menuPose"));
}

TEST_F(ModelTest, AMenuBoardReplacesTheLastOneUnderItsRootOnTheMenuLayer) {
  CharacterModel& model = MakeModel();
  // The board's root has no renderer and its child has one, which lets the layer checks at the end
  // tell the two apart.
  rt().resources.RegisterTemplate("Test/BoardA", [](engine::SceneObject& root) {
    engine::SceneObject::Create("Deck", &root).AddComponent<engine::MeshRenderer>();
  });
  engine::SceneObject& bone = *model.helmetRoot;
  engine::SceneObject* first = model.SetNewHelmet(&bone, "Test/BoardA", "HelmetRoot");
  ASSERT_NE(first, nullptr);
  // A handle turns empty when its object is destroyed, while the plain pointer could no longer be
  // asked.
  engine::Handle<engine::SceneObject> firstHandle(first);
  engine::SceneObject* second = model.SetNewHelmet(&bone, "Test/BoardA", "HelmetRoot");
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(firstHandle);
  // One child means the first board was already removed when the second call returned.
  EXPECT_EQ(bone.childCount(), 1u);
  EXPECT_EQ(model.currentHelmet.get(), second);
  // The object takes the name passed in, not that of its template.
  EXPECT_EQ(second->name(), "HelmetRoot");
  EXPECT_EQ(second->FindChild("Deck")->layer(), Layers::Instance()._3DGUI);
  EXPECT_EQ(second->layer(), 0) << "the holder carries no renderer";
}

TEST_F(ModelTest, BoardPartsGoWithTheNextMenuBoardAndAMissingPartIsNothing) {
  CharacterModel& model = MakeModel();
  rt().resources.RegisterTemplate("Test/Part", [](engine::SceneObject& root) {
    root.AddComponent<engine::MeshRenderer>();
  });
  engine::SceneObject& bone = *model.helmetRoot;
  // An empty path stands for a part the board does not have, and adds nothing to either list.
  model.AddModuleHelmetModel("", true, &bone);
  model.AddModuleHelmetModel("Test/Part", true, &bone);
  model.AddModuleHelmetMenuFX("Test/Part", &bone);
  ASSERT_EQ(model.currentModuleHelmModels.size(), 2u);
  // The part and the effect are both listed as models, but just the part's renderer is kept in the
  // second list.
  ASSERT_EQ(model.currentModuleHelmModelsRenderes.size(), 1u);
  EXPECT_EQ(model.currentModuleHelmModels[0]->layer(), Layers::Instance()._3DGUI);
  model.SetNewHelmet(&bone, "Test/Part", "Board");
  EXPECT_TRUE(model.currentModuleHelmModels.empty());
  EXPECT_TRUE(model.currentModuleHelmModelsRenderes.empty());
  // The new board is the single child left, so the parts were destroyed and not merely dropped
  // from the lists.
  EXPECT_EQ(bone.childCount(), 1u);
}

}  // namespace
