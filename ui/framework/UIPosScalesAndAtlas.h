// UI framework: the scene's menu constants (runner model poses, icon and button sprite names and
// formats, label colours, free-video rewards); screens read the fields, nothing is computed here.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

class UIPosScalesAndAtlas : public engine::Component {
 public:
  static constexpr int kFreeViewCoinReward = 500;
  static constexpr int kFreeViewGemReward = 2;

  UIPosScalesAndAtlas() = default;
  UIPosScalesAndAtlas(const UIPosScalesAndAtlas&) = default;
  std::unique_ptr<Component> Clone() const override { return engine::CloneAs(*this); }

  // The scene's constants, searched for until found; a scene without them is reported once.
  static UIPosScalesAndAtlas* Instance();
  // The constants as authored, for a scene without its own: screens still name their sprites and
  // colour their labels. Never destroyed, so it outlives every screen.
  static const UIPosScalesAndAtlas& Defaults();
  // The scene's constants, else the defaults.
  static const UIPosScalesAndAtlas& InstanceOrDefaults();

  // Runner model poses per menu screen: local position, scale, and rotation in Euler degrees.
  engine::Vector3 characterScreenCharacterModelLocalPos{0, 0, 0};
  engine::Vector3 characterScreenCharacterModelLocalScl{21, 21, 21};
  engine::Vector3 characterScreenCharacterModelLocalRot{0, 180, 0};
  engine::Vector3 helmetScreenCharacterModelLocalPos{-30, 0, 100};
  engine::Vector3 helmetScreenCharacterModelLocalScl{21, 21, 21};
  engine::Vector3 helmetScreenCharacterModelLocalRot{20, 154.5f, 358};
  engine::Vector3 celebrationCharacterUnlockCharacterModelLocalPos{-85, -110, -200};
  engine::Vector3 celebrationCharacterUnlockCharacterModelLocalScl{21, 21, 21};
  engine::Vector3 celebrationCharacterUnlockCharacterModelLocalRot{0, 180, 0};
  engine::Vector3 celebrationHelmUnlockCharacterModelLocalPos{268, -100, -220};
  engine::Vector3 celebrationHelmUnlockCharacterModelLocalScl{21, 21, 21};
  engine::Vector3 celebrationHelmUnlockCharacterModelLocalRot{0, 60, 0};
  engine::Vector3 celebrationHighScoreCharacterModelLocalPos{505, -100, -83};
  engine::Vector3 celebrationHighScoreCharacterModelLocalScl{21, 21, 21};
  engine::Vector3 celebrationHighScoreCharacterModelLocalRot{0, 60, 0};
  engine::Vector3 gameoverCharacterModelLocalPos{-80, -141, 0};
  engine::Vector3 gameoverCharacterModelLocalScl{10, 10, 10};
  engine::Vector3 gameoverCharacterModelLocalRot{0, 180, 0};
  // The race result takes only scale and rotation; its runners stand where the model controller says.
  engine::Vector3 raceGameoverCharacterModelLocalPos{-80, -141, 0};
  engine::Vector3 raceGameoverCharacterModelLocalScl{10, 10, 10};
  engine::Vector3 raceGameoverCharacterModelLocalRot{0, 180, 0};
  // The character screen's select button.
  engine::Vector3 characterScreenSelectedButtonPos{-8, -55, 0};

  // Icon sprites of rewards and unlock currencies.
  std::string coin = "jinbi";
  std::string key = "diamond";
  std::string fragment = "fragment";
  std::string CM = "cm";
  std::string DC = "dc";
  std::string DS = "ds";
  std::string FP = "fp";
  std::string scorebooster = "fp";
  std::string headsprint = "fp";

  // Sprite-name formats, filled with a whole number: the state buttons' 1 grey, 2 green, 3 blue;
  // the footer tab background 1 selected, 2 normal.
  std::string fillSpriteNameFormat = "Pevra_btn_gman_{0:D2}";
  std::string btnSpriteFormat = "Pevra_btn_gman_0{0}";
  std::string achievementCellFillSpriteName = "Pevra_btn_gman_0{0}";
  std::string footBgFormat = "Pevra_btn_sdxz_0{0}";
  // The footer tabs' icons in tab order; a selected tab's icon takes "_02" behind it.
  std::array<std::string, 5> footIconFormat{"Pevra_icon_fanhui", "Pevra_icon_roles", "Pevra_icon_hb", "Pevra_icon_sj",
                                            "Pevra_icon_coins"};
  std::string attributeUpgradeBuyBtnNormalSpriteName = "Wemp_btn_huangan";
  std::string attributeUpgradeBuyBtnEnoughSpriteName = "Yorl_btn_yyl";

  // Label colours.
  engine::Color fontColor{0, 0.2901961f, 0.5019608f, 1};
  engine::Color ingameHighScorePointsColor{1, 0.8588235f, 0, 1};
  engine::Color ingameHighScoreScoreTxtColor{1, 0.8588235f, 0, 1};
  // The daily login popup: today's cell stands out in white and gold, the others recede.
  engine::Color dayLblActive{1, 1, 1, 1};
  engine::Color rewardLblActive{1, 0.8588235f, 0, 1};
  engine::Color dayLblInactive{0, 0.2901961f, 0.5019608f, 1};
  engine::Color rewardLblInactive{0.4f, 0.4f, 0.4f, 1};

  // Paid for a finished free rewarded video.
  int freeViewCoinReward = kFreeViewCoinReward;
  int freeViewGemReward = kFreeViewGemReward;
};
