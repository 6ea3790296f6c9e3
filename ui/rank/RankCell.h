// Screens and popups: the rows of the weekly board: the player's own row, a board row with its
// medal icon, and the gold, silver and bronze headers; each shows one leaderboard row.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "services/TopRunListAdapter.h"

class RankCell : public engine::Component {
 public:
  // Keeps the row and shows it.
  virtual void SetData(const PlayerInfo& row) { (void)row; }
  virtual void UpdateUI() {}
  // Shows the cell without a row.
  virtual void ClearData() {}

  // The flag sprite of a country code; a code that is not two letters shows the unknown flag, so
  // a row from the service never names a sprite of its own choosing.
  static std::string FlagSprite(std::string_view countryCode);
  // Remote text goes into labels as plain text, cut to what a board name may be.
  static void SetRemoteText(engine::ui::Label& label, std::string_view text);
};

// The player's own row above the board.
class MyRankCell : public RankCell {
 public:
  void SetData(const PlayerInfo& row) override;
  void UpdateUI() override;
  void ClearData() override;
  bool hasData() const { return hasData_; }

  PlayerInfo data;
  engine::Handle<engine::ui::Label> rankLbl;
  engine::Handle<engine::ui::Label> scoreLbl;
  engine::Handle<engine::ui::Sprite> coutrySpr;

 private:
  bool hasData_ = false;
};

// One of the week's best twenty.
class TopRunCell : public RankCell {
 public:
  static constexpr std::string_view goldSpriteName = "icon_gold";
  static constexpr std::string_view sliverSpriteName = "icon_silver";
  static constexpr std::string_view bronzeSpriteName = "icon_bronze";

  // Gold for the first three, silver to the tenth, bronze below.
  static std::string_view MedalSprite(int rank);

  void SetData(const PlayerInfo& row) override;
  void UpdateUI() override;
  // Shows the empty row and puts it away.
  void ClearData() override;
  const PlayerInfo& data() const { return _data; }
  bool hasData() const { return hasData_; }

  engine::Handle<engine::ui::Sprite> iconSpr;
  engine::Handle<engine::ui::Label> rankLbl;
  engine::Handle<engine::ui::Label> playerNamelbl;
  engine::Handle<engine::ui::Label> scroeLbl;
  engine::Handle<engine::ui::Sprite> coutrySpr;

 private:
  PlayerInfo _data;
  bool hasData_ = false;
};

// A medal header: its row's rank is -1 (gold), -2 (silver) or -3 (bronze).
class TopRunTipCell : public RankCell {
 public:
  static constexpr int kGold = -1;
  static constexpr int kSilver = -2;
  static constexpr int kBronze = -3;

  static std::string_view TitleOf(int rank);

  void SetData(const PlayerInfo& row) override;
  void UpdateUI() override;

  PlayerInfo run;
  engine::Handle<engine::ui::Label> title;
};
