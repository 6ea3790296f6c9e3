// UI framework tests: the menu constants: the sprite-name formats filled as the screens fill
// them, the footer tab names, the model poses, and the scene search behind Instance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIPosScalesAndAtlas.h"

namespace {

using Constants = UIPosScalesAndAtlas;

// The fields are named through pointers to members, so one table can cover several strings of the
// class and the loop reads each from a single instance with constants.*row.format.
struct FormatRow {
  std::string Constants::*format;
  int number;
  const char* name;
};

// The number 3 gives the same name through all three button formats, so only the rows with 12 tell
// them apart: fillSpriteNameFormat pads to two digits and gives "12", while btnSpriteFormat writes
// its zero in any case and gives "012". Making the two formats alike would break one of those
// rows.
TEST(UIPosScalesAndAtlasTest, TheSpriteFormatsGiveTheNamesTheAtlasesHold) {
  const Constants constants;
  const std::vector<FormatRow> rows = {
      {&Constants::fillSpriteNameFormat, 3, "Pevra_btn_gman_03"},
      {&Constants::btnSpriteFormat, 3, "Pevra_btn_gman_03"},
      {&Constants::achievementCellFillSpriteName, 3, "Pevra_btn_gman_03"},
      // Two digits at least on one side; a zero written before the number on the other.
      {&Constants::fillSpriteNameFormat, 12, "Pevra_btn_gman_12"},
      {&Constants::btnSpriteFormat, 12, "Pevra_btn_gman_012"},
      {&Constants::footBgFormat, 1, "Pevra_btn_sdxz_01"},
      {&Constants::footBgFormat, 2, "Pevra_btn_sdxz_02"},
  };
  for (const FormatRow& row : rows) {
    // The rows share one assertion, so the trace adds the format and the number to a failure
    // message to show which row it came from.
    SCOPED_TRACE(constants.*row.format + " with " + std::to_string(row.number));
    EXPECT_EQ(engine::Format(constants.*row.format, row.number), row.name);
  }
}

TEST(UIPosScalesAndAtlasTest, ASelectedFooterTabShowsItsSecondIconOnTheFirstBackground) {
  const Constants constants;
  // Counted from zero, so this is the third icon, the one expected with "_02" below.
  const int selected = 2;
  std::vector<std::string> tabs;
  // The loop runs to the size of the list, not to a fixed five, so an added or removed icon also
  // makes the comparison fail.
  for (int tab = 0; tab < static_cast<int>(constants.footIconFormat.size()); ++tab) {
    const bool isSelected = tab == selected;
    const std::string& icon = constants.footIconFormat[static_cast<std::size_t>(tab)];
    // The two choices run in opposite directions: the selected tab takes icon suffix "_02" but
    // background 1, the others the bare icon and background 2. Tab 2 becomes "Pevra_icon_hb_02 on
    // Pevra_btn_sdxz_01".
    tabs.push_back((isSelected ? icon + "_02" : icon) + " on " +
                   engine::Format(constants.footBgFormat, isSelected ? 1 : 2));
  }
  // The extra parentheses are needed because the macro would otherwise take the commas inside the
  // braces as separators between its arguments.
  EXPECT_EQ(tabs, (std::vector<std::string>{
                      "Pevra_icon_fanhui on Pevra_btn_sdxz_02",
                      "Pevra_icon_roles on Pevra_btn_sdxz_02",
                      "Pevra_icon_hb_02 on Pevra_btn_sdxz_01",
                      "Pevra_icon_sj on Pevra_btn_sdxz_02",
                      "Pevra_icon_coins on Pevra_btn_sdxz_02",
                  }));
}

struct PoseRow {
  const char* screen;
  engine::Vector3 Constants::*position;
  engine::Vector3 Constants::*scale;
  engine::Vector3 Constants::*rotation;
  // All three have the same type, so a row with its values in the wrong order still compiles. They
  // must follow the order position, scale, rotation.
  engine::Vector3 expectedPosition, expectedScale, expectedRotation;
};

// Each axis has its own non-fatal check with the float tolerance of EXPECT_FLOAT_EQ, so one run
// reports every axis that differs.
void ExpectVector(const engine::Vector3& actual, const engine::Vector3& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST(UIPosScalesAndAtlasTest, EachMenuScreenPlacesTheModelAsItsPoseSays) {
  const Constants c;
  const std::vector<PoseRow> rows = {
      {"character screen", &Constants::characterScreenCharacterModelLocalPos,
       &Constants::characterScreenCharacterModelLocalScl, &Constants::characterScreenCharacterModelLocalRot,
       {0, 0, 0}, {21, 21, 21}, {0, 180, 0}},
      {"board screen", &Constants::helmetScreenCharacterModelLocalPos, &Constants::helmetScreenCharacterModelLocalScl,
       &Constants::helmetScreenCharacterModelLocalRot, {-30, 0, 100}, {21, 21, 21}, {20, 154.5f, 358}},
      {"character unlock", &Constants::celebrationCharacterUnlockCharacterModelLocalPos,
       &Constants::celebrationCharacterUnlockCharacterModelLocalScl,
       &Constants::celebrationCharacterUnlockCharacterModelLocalRot, {-85, -110, -200}, {21, 21, 21}, {0, 180, 0}},
      {"board unlock", &Constants::celebrationHelmUnlockCharacterModelLocalPos,
       &Constants::celebrationHelmUnlockCharacterModelLocalScl, &Constants::celebrationHelmUnlockCharacterModelLocalRot,
       {268, -100, -220}, {21, 21, 21}, {0, 60, 0}},
      {"high score", &Constants::celebrationHighScoreCharacterModelLocalPos,
       &Constants::celebrationHighScoreCharacterModelLocalScl, &Constants::celebrationHighScoreCharacterModelLocalRot,
       {505, -100, -83}, {21, 21, 21}, {0, 60, 0}},
      {"endless game over", &Constants::gameoverCharacterModelLocalPos, &Constants::gameoverCharacterModelLocalScl,
       &Constants::gameoverCharacterModelLocalRot, {-80, -141, 0}, {10, 10, 10}, {0, 180, 0}},
      {"race game over", &Constants::raceGameoverCharacterModelLocalPos, &Constants::raceGameoverCharacterModelLocalScl,
       &Constants::raceGameoverCharacterModelLocalRot, {-80, -141, 0}, {10, 10, 10}, {0, 180, 0}},
  };
  for (const PoseRow& row : rows) {
    // A failure inside ExpectVector is reported at the helper's own lines, so the screen's name
    // has to come from this trace.
    SCOPED_TRACE(row.screen);
    ExpectVector(c.*row.position, row.expectedPosition);
    ExpectVector(c.*row.scale, row.expectedScale);
    ExpectVector(c.*row.rotation, row.expectedRotation);
  }
  ExpectVector(c.characterScreenSelectedButtonPos, {-8, -55, 0});
}

// The tests above build the constants as plain objects. Instance looks in a scene, so its test
// needs the runtime fixture, and under a suite name of its own because GoogleTest does not allow
// TEST and TEST_F in one suite.
class UIPosScalesAndAtlasSceneTest : public testsupport::RuntimeTest {};

TEST_F(UIPosScalesAndAtlasSceneTest, InstanceSearchesTheSceneUntilTheConstantsAreThere) {
  // The capture has to exist before the first lookup, or the error it logs would not be counted.
  engine::LogCapture logs;
  logs.Silence();
  EXPECT_EQ(Constants::Instance(), nullptr);
  EXPECT_EQ(Constants::Instance(), nullptr);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);  // named once, searched every time

  // Two lookups have already failed here, so finding this component shows that an empty result is
  // not remembered.
  Constants& placed = engine::SceneObject::Create("UIConstants").AddComponent<Constants>();
  // One reward is changed and the other left at 2, so reading both through Instance shows that it
  // returns this very object with its other values untouched.
  placed.freeViewCoinReward = 750;
  // The check is fatal because the next lines dereference the result.
  ASSERT_EQ(Constants::Instance(), &placed);
  EXPECT_EQ(Constants::Instance()->freeViewCoinReward, 750);
  EXPECT_EQ(Constants::Instance()->freeViewGemReward, 2);

  // Gone with its object; a later one is found again.
  engine::DestroyImmediate(placed.object());
  // The reference placed is dead from here on, and Instance must return null, not the old address.
  EXPECT_EQ(Constants::Instance(), nullptr);
  Constants& next = engine::SceneObject::Create("UIConstants").AddComponent<Constants>();
  EXPECT_EQ(Constants::Instance(), &next);
}

}  // namespace
