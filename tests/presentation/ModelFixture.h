// Presentation tests: a fresh runtime with a small character roster, outfits and boards of its
// own (the tables are put back afterwards), the game's layers and the runner model's template.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/GameLayers.h"
#include "content/RunnerContent.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "presentation/CharacterModel.h"
#include "profile/CharacterThemes.h"
#include "profile/Characters.h"
#include "profile/GameDataInfo.h"
#include "profile/Helmets.h"
#include "support/RuntimeFixture.h"

namespace presentationtest {

using Type = Characters::CharacterType;

// One character of the test roster.
struct Hero {
  // UseRoster keys the model table, the order list and the outfits by this value, so each row of a
  // roster needs its own type.
  Type type;
  const char* modelName;
  Characters::UnlockType unlock;
  int price;
  // The defaults let a roster row stop after its price. UseRoster copies both fields for every
  // hero, so a short row still gives a character without an ability or revives.
  Characters::CharacterAbility ability = Characters::CharacterAbility::None;
  int reviveCount = 0;
};

// The tables are static and outlive the fixture, so SetUp copies five of them and TearDown writes
// the copies back. UseRoster replaces only the three character tables. The board tables keep their
// contents here, but a test may change them freely because they are restored too.
class ModelTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    // The copies must be taken before UseRoster, which clears the character tables.
    savedCharacters_ = Characters::characterData;
    savedOrder_ = Characters::characterOrder;
    savedThemes_ = CharacterThemes::characterCustomThemes;
    savedBoards_ = Helmets::helmData;
    savedBoardOrder_ = Helmets::helmOrder;
    UseRoster({{Type::vunto, "Character_Vunto", Characters::UnlockType::free, 0},
               {Type::pelsa, "Character_Pelsa", Characters::UnlockType::coins, 100},
               // A free character whose price is there for the screens only.
               {Type::haltim, "Character_Haltim", Characters::UnlockType::free, 80},
               {Type::gorwen, "Character_Gorwen", Characters::UnlockType::free, 0,
                Characters::CharacterAbility::None, 5},
               {Type::quembar, "Character_Quembar", Characters::UnlockType::coins, 50,
                Characters::CharacterAbility::AutoRevive, 2}});
    // The runner template goes into this test's own runtime, so it is registered after the base
    // SetUp and before any MakeModel call can ask for it.
    NameGameLayers();
    RegisterRunnerModel(rt().resources, RunnerClipLengths{});
  }
  void TearDown() override {
    // Assigning the whole container also drops the entries a test added, not just the values it
    // changed.
    Characters::characterData = savedCharacters_;
    Characters::characterOrder = savedOrder_;
    CharacterThemes::characterCustomThemes = savedThemes_;
    Helmets::helmData = savedBoards_;
    Helmets::helmOrder = savedBoardOrder_;
    RuntimeTest::TearDown();
  }

  // Every character gets two outfits beside its default look.
  static void UseRoster(const std::vector<Hero>& heroes) {
    // Clearing first makes a second call replace the roster instead of adding to it, so a test can
    // call UseRoster again with its own heroes.
    Characters::characterData.clear();
    Characters::characterOrder.clear();
    CharacterThemes::characterCustomThemes.clear();
    for (const Hero& hero : heroes) {
      // After the clear, the index operator creates a default entry, so fields not set below keep
      // the defaults of Characters::Model. A type listed twice would overwrite its model here and
      // still be pushed to the order twice.
      Characters::Model& model = Characters::characterData[hero.type];
      model.name = hero.modelName;
      model.modelName = hero.modelName;
      model.unlockType = hero.unlock;
      model.Price = hero.price;
      model.ability = hero.ability;
      model.reviveCount = hero.reviveCount;
      Characters::characterOrder.push_back(hero.type);
      // Both outfits are default-made themes. Together with the default look, each character
      // therefore has three looks to choose from.
      CharacterThemes::characterCustomThemes[hero.type] = std::vector<CharacterTheme>(2);
    }
  }

  static GameDataInfo& Profile() { return GameDataInfo::Instance(); }

  // A runner model made from the game's template, dressed by its creation.
  CharacterModel& MakeModel() {
    engine::SceneObject* root = engine::Resources::Instantiate(kRunnerModelTemplate);
    EXPECT_NE(root, nullptr);
    CharacterModel* model = root ? root->GetComponent<CharacterModel>() : nullptr;
    EXPECT_NE(model, nullptr);
    return *model;
  }

  int ErrorCount() const {
    int errors = 0;
    // Warnings and plain messages do not count, so a test can expect zero errors while other
    // logging goes on.
    for (const engine::LogEntry& entry : logs.Entries()) errors += entry.level == engine::LogLevel::Error ? 1 : 0;
    return errors;
  }

  engine::LogCapture logs;

 private:
  std::map<Type, Characters::Model> savedCharacters_;
  std::vector<Type> savedOrder_;
  std::map<Type, std::vector<CharacterTheme>> savedThemes_;
  std::map<Helmets::HelmType, Helmets::Helm> savedBoards_;
  std::vector<Helmets::HelmType> savedBoardOrder_;
};

}  // namespace presentationtest
