// Profile tests: a runtime over a temporary data folder that can be restarted (as the game is
// between launches), a fixed clock, a small character roster and raw save-file writers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/BinaryStream.h"
#include "engine/DateTime.h"
#include "engine/Runtime.h"
#include "engine/Sha1.h"
#include "profile/Characters.h"
#include "profile/FileUtil.h"
#include "profile/GameDataInfo.h"
#include "support/RuntimeFixture.h"

namespace profiletest {

// Builds and runs launches of the game for profile tests, each over a temporary folder the test
// owns. Values pass through a chain: RichKeys or a test's own key list becomes a payload, the
// payload gets a salted digest, and the store writes it under the save path. The next launch then
// reads it back. Restart is the step between writing and reading, because a profile already in
// memory belongs to the launch before. The roster is shared static state, so SetUp swaps in the
// test roster and TearDown puts the old one back.
inline const engine::DateTime kNow(2024, 3, 5, 10, 20, 30, engine::DateTimeKind::Utc);
inline constexpr const char* kTestSalt = "a salt for the tests, not the one the game ships";

// Nine characters whose attribute minimums differ, so a new profile's tiers can be told apart.
inline std::map<Characters::CharacterType, Characters::Model> TestRoster() {
  std::map<Characters::CharacterType, Characters::Model> roster;
  // The bound is inclusive, so quembar gets a row too. Prices rise with the number: character 0
  // costs 0 and character 3 costs 300.
  for (int number = 0; number <= static_cast<int>(Characters::CharacterType::quembar); ++number) {
    Characters::Model model;
    model.name = "Character" + std::to_string(number);
    model.Price = 100 * number;
    for (int i = 0; i < Characters::NUMBER_OF_ATTRIBUTES; ++i) {
      // The index in the array and the attribute's enum value are kept equal, which tests rely on
      // when they change attributes[1] to reach a given type.
      model.attributes[i].type = static_cast<AttributeType>(i);
      // Minimums stay within 0 to 2, below the max of 5, so there is room to raise a new profile's
      // tiers. Character 4 starts its attributes at 1, 2, 0 and so on. The pattern repeats every
      // three numbers, so characters 0, 3 and 6 share their minimums.
      model.attributes[i].min = (number + i) % 3;
      model.attributes[i].max = 5;
    }
    roster[static_cast<Characters::CharacterType>(number)] = model;
  }
  return roster;
}

// A value other than the new profile's for every key the payload writes, each in the text form
// the game itself writes, in the payload's order; a task set is current.
inline GameDataInfo::KeyDictionary RichKeys() {
  using Key = GameDataInfo::Key;
  TopRunData board;
  board.playerName = "Runner";
  board.country = "DE";
  board.weekstring = "202410";
  // Three different counts, so a mix-up between the medal fields shows after a round trip.
  board.hasGoldMedal = 1;
  board.hasSliverMedal = 2;
  board.hasBronzeMedal = 3;
  CelebrationReward unlock;
  unlock.CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
  unlock.rewardType = CelebrationRewardType::character;
  unlock.characterType = Characters::CharacterType::pelsa;
  unlock.characterThemeIndex = 2;
  unlock.helmType = Helmets::HelmType::normal;
  unlock.Uid = 638000000000000001;
  // A copy keeps the character, outfit and board fields of `unlock`; only the fields set below
  // differ. The two rewards carry different Uids, one of them too large for 32 bits.
  CelebrationReward best = unlock;
  best.CelebrationRewardOrigin = CelebrationRewardOrigin::NewHighScore;
  best.rewardType = CelebrationRewardType::highscore;
  best.score = 98765;
  best.rank = 3;
  best.Uid = 42;

  // Texts follow the game's own forms: "True" and "False" for flags, month before day in dates.
  // Some values sit at edges: the word mask -2147483611 has the sign bit set along with bits 0, 2
  // and 5, and one token count is negative. Day 65 of 2024 is kNow's own day (31 + 29 + 5) and 64
  // is the day before.
  const std::map<Key, std::string> values = {
      {Key::AmountOfCoins, "1234"},
      {Key::AllCoinsCollectByRun, "321"},
      {Key::HighestScore, "98765"},
      {Key::RaceHighestScore, "4321"},
      {Key::TopRunHadUp, "True"},
      {Key::DailyWord, "RUNNER"},
      {Key::DailyWordUnlockMask, "-2147483611"},
      {Key::DailyWordExpireTime, "03/06/2024 00:00:00"},
      {Key::DailyWordPayedOut, "True"},
      {Key::DailyLandingPayedOut, "True"},
      {Key::CurrentCharacter, "3"},
      {Key::CurrentMissionSet, "4"},
      {Key::SliverChestContainerCount, "5"},
      {Key::AmountOfSliverChestsOpened, "6"},
      {Key::LastSliverOpenTime, "02/29/2024 23:59:58"},
      {Key::SliverChestOpenTime, "03/05/2024 12:00:00"},
      {Key::AmountOfSuperMysteryBoxesOpened, "7"},
      {Key::IsFirstOpenKey, "True"},
      {Key::CopperChestOpenTime, "03/04/2024 08:00:00"},
      {Key::CopperChestNextTime, "03/05/2024 08:30:00"},
      {Key::CopperChestCountInday, "2"},
      {Key::TimeOfEndless, "11"},
      {Key::CanOpenNow, "False"},
      {Key::TutorialCompleted, "True"},
      {Key::HasRemoveAds, "True"},
      {Key::MenuSliderShow, "False"},
      {Key::DieAdShowCount, "12"},
      {Key::RemoveAdShowCount, "13"},
      {Key::HasBuySpecialPack, "True"},
      {Key::CoinAbove1000Coin, "14"},
      {Key::DoubleAdShowCount, "15"},
      {Key::ReviveCount, "16"},
      {Key::UpgradeCharacterAttributeCount, "17"},
      {Key::DoubleCoinForever, "True"},
      {Key::PendingTopRunList, "Me,-1,500,DE;Alice,1,9000,US;Bob,2,8000,FR"},
      {Key::TopRunData, board.ToJson()},
      {Key::NumberOfRunsSinceLastGuideline, "3"},
      {Key::HasShownHoverboardPopup, "True"},
      {Key::WeeklyHighestScore, "4567"},
      {Key::ShouldShowHoverboardPopup, "True"},
      {Key::HasShownMissionPopup, "True"},
      {Key::ShouldShowMissionPopup, "True"},
      {Key::ShouldShownPlayerMenuPopup, "True"},
      {Key::HasShownPlayerMenuPopup, "True"},
      {Key::CurrentMissionSetProgress, "3,0,12"},
      {Key::CollectedCharacterTokens, "0,100,200,0,-3,0,0,0,5"},
      {Key::AchievementProgress, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"},
      {Key::AchievementReward,
       "True,False,True,False,True,False,True,False,True,False,True,False,True,False,True,False,True,False,True,True"},
      {Key::DailyWordInRow, "2"},
      {Key::DailyLandingInRow, "4"},
      {Key::DailyWordLastPayoutDayOfYear, "64"},
      {Key::DailyLandingLastPayoutDayOfYear, "65"},
      {Key::MissionCompletedSum, "9"},
      {Key::UnlockedHoverboardTypes, "normal,True,miami,False,rome,True"},
      {Key::CurrentHoverboard, "miami"},
      {Key::CharacterAttribute, "vunto-1,0,2,0;pelsa-3,3,3,3"},
      {Key::AmountOfKeys, "42"},
      {Key::AmountOfFragments, "77"},
      {Key::CharacterThemesUnlocked, "vunto-1,2;oru-1"},
      {Key::CharacterLastSelectedThemes, "vunto,2,oru,1"},
      {Key::PendingRewards, unlock.ToString() + ";" + best.ToString()},
      {Key::IsSaveMePopupEnabled, "False"},
      {Key::WatchvideoForCharacter, "2"},
      {Key::HasRated, "True"},
      {Key::NumberOfRuns, "88"},
      {Key::NumberOfRunSinceLastRate, "8"},
      {Key::FirstInstallDate, "01/02/2023 03:04:05"},
      {Key::LastShowRemoveAdDate, "03/01/2024 00:00:00"},
      {Key::LastShowDoubleCoinAdDate, "03/02/2024 00:00:00"},
      {Key::LastShowUpgradeCharacterAttributeAdDate, "03/03/2024 00:00:00"},
      {Key::LastShowSpecialPackAdDate, "03/04/2024 00:00:00"},
      {Key::AttributeFreeViewCount, "1"},
      {Key::LastAttributerFreeViewDate, "03/04/2024 00:00:00"},
      {Key::AmountOfCopperChestsOpened, "19"},
      {Key::LastShowHelmetPopupDate, "02/01/2024 00:00:00"},
  };
  GameDataInfo::KeyDictionary keys;
  // Walking SaveOrder sets the keys in that order instead of the map's enum order. A key that
  // SaveOrder lists but the map lacks makes at() throw, so a newly saved key needs a value above.
  // An entry that SaveOrder does not list is left out silently.
  for (const Key key : GameDataInfo::SaveOrder()) keys.Set(key, values.at(key));
  return keys;
}

// The counts of RichKeys' profile: the four kinds a profile starts with, and one more.
inline std::vector<std::pair<std::string, std::int32_t>> RichUpgrades() {
  // The counts all differ, so an amount loaded under the wrong name is noticed.
  return {{"helmet", 7}, {"headsprint", 1}, {"sliverChest", 2}, {"scorebooster", 3}, {"flypack", 4}};
}
inline std::vector<std::pair<std::string, std::int32_t>> RichTokens() {
  return {{"CM", 1}, {"DM", 2}, {"DC", 3}, {"FP", 4}};
}

// Owns one temporary folder and one runtime per test. A derived fixture that overrides SetUp or
// TearDown has to call the base version, or there is no runtime and the roster is not put back.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The roster is static and outlives the runtime, so it is copied before the next line replaces
    // it.
    savedRoster_ = Characters::characterData;
    Characters::characterData = TestRoster();
    dataDir_ = testsupport::MakeTempDir("profile");
    // Start hands dataDir_ to the runtime, so the folder has to be chosen first.
    Start();
  }
  void TearDown() override {
    // The runtime goes before its folder, so nothing it does while closing meets a folder already
    // deleted.
    runtime_.reset();
    Characters::characterData = savedRoster_;
    // With an error code, remove_all reports a failure there instead of throwing, and a folder
    // that cannot be removed does not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  // A new launch over the same data folder: every process singleton starts from nothing.
  void Restart() {
    // Without this reset, Start would construct the new runtime while the old one is still alive,
    // since make_unique runs before the assignment. Only what reached the data folder carries
    // over, and the profile has to be fetched again afterwards, as LoadedWith does.
    runtime_.reset();
    Start();
  }

  GameDataInfo& Profile() { return GameDataInfo::Instance(); }
  engine::Runtime& rt() { return *runtime_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  std::filesystem::path SavePath() const { return dataDir_ / "playerdata"; }
  // Slot files sit beside SavePath with a numbered suffix: slot 1 is playerdata.1.
  std::filesystem::path Slot(int slot) const { return dataDir_ / ("playerdata." + std::to_string(slot)); }

 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  using Counts = std::vector<std::pair<std::string, std::int32_t>>;

  // A payload laid out as the game writes it, with any names at all.
  static std::vector<std::uint8_t> RawPayload(const Pairs& keys, const Counts& upgrades = {},
                                              const Counts& tokens = {}) {
    // The layout is the version, the number of keys and their name and value pairs, then a counted
    // block of upgrades and one of tokens. Names are written unchecked and duplicates are kept, so
    // a test can build payloads that a KeyDictionary could not hold.
    engine::BinaryWriter writer;
    writer.WriteInt32(GameDataInfo::FileVersion);
    writer.WriteInt32(static_cast<std::int32_t>(keys.size()));
    for (const auto& [name, value] : keys) {
      writer.WriteString(name);
      writer.WriteString(value);
    }
    // Upgrades come before tokens, and both blocks are written even when empty, as a bare count of
    // 0. With no arguments but an empty key list, the payload is four 32-bit integers: the version
    // and three zeros.
    for (const Counts* counts : {&upgrades, &tokens}) {
      writer.WriteInt32(static_cast<std::int32_t>(counts->size()));
      for (const auto& [name, amount] : *counts) {
        writer.WriteString(name);
        writer.WriteInt32(amount);
      }
    }
    return writer.ToBytes();
  }
  static std::vector<std::uint8_t> Payload(const GameDataInfo::KeyDictionary& keys, const Counts& upgrades = {},
                                           const Counts& tokens = {}) {
    Pairs pairs;
    // Keys go out under their text names, in the order the dictionary yields them.
    for (const auto& [key, value] : keys) pairs.emplace_back(GameDataInfo::KeyNames().NameOf(key), value);
    return RawPayload(pairs, upgrades, tokens);
  }
  // One slot file holding `payload` under a digest made with `salt`, as the store lays it out.
  static std::vector<std::uint8_t> Record(const std::vector<std::uint8_t>& payload, std::string_view salt = kTestSalt) {
    // The digest covers the salt's bytes followed directly by the payload. The lengths written
    // below are not part of it.
    const engine::Sha1Digest digest = engine::Sha1(
        {std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(salt.data()), salt.size()), payload});
    engine::BinaryWriter writer;
    // A SHA-1 digest is 20 bytes long. Both the digest and the payload are preceded by their
    // length.
    writer.WriteInt32(20);
    writer.WriteBytes(digest);
    writer.WriteInt32(static_cast<std::int32_t>(payload.size()));
    writer.WriteBytes(payload);
    return writer.ToBytes();
  }

 protected:
  // Stores a payload through the store, with the test salt, into the next two slots.
  void StorePayload(const std::vector<std::uint8_t>& payload) {
    // This signs with kTestSalt whatever the `salt` member holds. A test that changes `salt`
    // therefore starts the next launch with a different salt from the one used here.
    Vornu::Common::FileUtil::Save(SavePath(), payload, kTestSalt, 0, -1, GameDataInfo::Redundancy, GameDataInfo::Slots);
  }
  // Upgrades and tokens are left at their defaults, so the payload holds an empty block for each.
  void StoreKeys(const GameDataInfo::KeyDictionary& keys) { StorePayload(Payload(keys)); }
  // The profile of the next launch, saved with these values and the others missing.
  GameDataInfo& LoadedWith(const std::vector<std::pair<GameDataInfo::Key, std::string>>& values) {
    GameDataInfo::KeyDictionary keys;
    for (const auto& [key, value] : values) keys.Set(key, value);
    // Storing comes before the restart because the new launch has to find the file. The returned
    // reference is meant for use until the next Restart.
    StoreKeys(keys);
    Restart();
    return GameDataInfo::Instance();
  }

 private:
  void Start() {
    engine::RuntimeOptions options;
    // A fixed seed makes random draws repeat from run to run and from launch to launch.
    options.seed = 1234;
    options.dataDir = dataDir_;
    runtime_ = std::make_unique<engine::Runtime>(options);
    // The salt goes in before Start returns, and so before a test first asks for the profile.
    if (!salt.empty()) runtime_->SetSetting(std::string(GameDataInfo::SaltSetting), salt);
    // Each launch begins at kNow again, so a clock that a test has moved does not carry over a
    // Restart.
    engine::WallClock::SetFixed(kNow);
  }

 protected:
  // The salt setting of the next start; empty leaves the built-in salt.
  std::string salt = kTestSalt;

 private:
  // Holds the roster as it was before SetUp, for TearDown to put back.
  std::map<Characters::CharacterType, Characters::Model> savedRoster_;
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace profiletest
