// Screens and popups: what the board's rows show with a row and without one.
#include "ui/rank/RankCell.h"

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "profile/GameDataInfo.h"
#include "services/TopRunData.h"

namespace {

// Draws leaderboard rows into the board's cells. SetData copies the row and calls UpdateUI, which
// draws from the copy; in the two player cells ClearData blanks the copy, clears hasData_ and
// takes the same path to the placeholders. The helpers skip labels and sprites that are not set.
// Service names pass through SetRemoteText and country codes through FlagSprite before they reach
// a widget.
constexpr std::string_view kFlagSuffix = "@2x";

void SetText(const engine::Handle<engine::ui::Label>& label, std::string_view text) {
  if (engine::ui::Label* l = label.get()) l->setText(text);
}

void SetNumber(const engine::Handle<engine::ui::Label>& label, int value) {
  if (engine::ui::Label* l = label.get()) l->SetNumber(value);
}

void SetSprite(const engine::Handle<engine::ui::Sprite>& sprite, std::string_view name) {
  if (engine::ui::Sprite* s = sprite.get()) s->setSpriteName(name);
}

}  // namespace

// ---- RankCell -----------------------------------------------------------------------------

std::string RankCell::FlagSprite(std::string_view countryCode) {
  // An accepted code keeps its case and gets the suffix, as in "US" to "US@2x"; the fallback code
  // gets the suffix too.
  const std::string_view code = TopRunData::IsCountryCode(countryCode) ? countryCode : TopRunData::CountryNotSet;
  std::string name(code);
  name += kFlagSuffix;
  return name;
}

void RankCell::SetRemoteText(engine::ui::Label& label, std::string_view text) {
  // Turned off before the text is set, so the remote name is not read as markup even briefly.
  label.setSupportEncoding(false);
  label.setText(engine::Utf16Cut(text, TopRunData::MaxPlayerNameLength));
}

// ---- MyRankCell ---------------------------------------------------------------------------

void MyRankCell::SetData(const PlayerInfo& row) {
  data = row;
  hasData_ = true;
  UpdateUI();
}

void MyRankCell::ClearData() {
  data = PlayerInfo();
  hasData_ = false;
  UpdateUI();
}

void MyRankCell::UpdateUI() {
  if (!hasData_) {
    SetText(rankLbl, "--");
    SetText(scoreLbl, "-----");
    // Without a row the flag still comes from the local record, as the player's country is known
    // there.
    SetSprite(coutrySpr, FlagSprite(GameDataInfo::Instance().TopRunData().Country()));
    return;
  }
  // The service ranks only its first hundred; beyond them the player's row comes back as -1.
  if (data.rank == -1)
    SetText(rankLbl, "100+");
  else
    SetNumber(rankLbl, data.rank);
  SetNumber(scoreLbl, data.highestScore);
  SetSprite(coutrySpr, FlagSprite(data.coutryCode));
}

// ---- TopRunCell ---------------------------------------------------------------------------

std::string_view TopRunCell::MedalSprite(int rank) {
  // There is no lower bound, so 0 or a negative rank also gets gold; rank 4 fails both tests and
  // gets silver, 11 gets bronze.
  if (rank <= 3) return goldSpriteName;
  if (rank > 10) return bronzeSpriteName;
  return sliverSpriteName;
}

void TopRunCell::SetData(const PlayerInfo& row) {
  _data = row;
  hasData_ = true;
  UpdateUI();
}

void TopRunCell::ClearData() {
  _data = PlayerInfo();
  hasData_ = false;
  UpdateUI();
}

void TopRunCell::UpdateUI() {
  if (!hasData_) {
    SetText(rankLbl, "-");
    SetText(playerNamelbl, "----");
    SetText(scroeLbl, "-----");
    SetSprite(coutrySpr, "");
    // The path for a filled row does not undo this: SetData on a cleared cell fills it but leaves
    // it inactive.
    object().SetActive(false);
    return;
  }
  SetSprite(iconSpr, MedalSprite(_data.rank));
  SetNumber(rankLbl, _data.rank);
  if (engine::ui::Label* name = playerNamelbl.get()) SetRemoteText(*name, _data.playerName);
  SetNumber(scroeLbl, _data.highestScore);
  SetSprite(coutrySpr, FlagSprite(_data.coutryCode));
}

// ---- TopRunTipCell ------------------------------------------------------------------------

std::string_view TopRunTipCell::TitleOf(int rank) {
  switch (rank) {
    case kGold: return "GOLD";
    case kSilver: return "SILVER";
    case kBronze: return "BRONZE";
    // Positive ranks land here as well, so an ordinary row blanks the title.
    default: return "";
  }
}

void TopRunTipCell::SetData(const PlayerInfo& row) {
  run = row;
  UpdateUI();
}

void TopRunTipCell::UpdateUI() { SetText(title, TitleOf(run.rank)); }
