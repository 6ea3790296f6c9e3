// Platform services: the text form of the leaderboard rows.
#include "services/TopRunListAdapter.h"

#include "engine/Text.h"

namespace {

std::string FieldText(std::string_view field) {
  std::string text(field);
  for (char& c : text) {
    if (c == ',' || c == ';') c = ' ';
  }
  return text;
}

}  // namespace

std::string PlayerInfo::ToString() const {
  return FieldText(playerName) + "," + engine::ToText(rank) + "," + engine::ToText(highestScore) + "," +
         FieldText(coutryCode);
}

bool PlayerInfo::PopulateFromString(std::string_view text) {
  const std::vector<std::string> parts = engine::Split(text, ",");
  if (parts.size() < 4) return false;
  const std::optional<std::int32_t> readRank = engine::ParseInt32(parts[1]);
  const std::optional<std::int32_t> readScore = engine::ParseInt32(parts[2]);
  if (!readRank || !readScore) return false;
  playerName = parts[0];
  rank = *readRank;
  highestScore = *readScore;
  coutryCode = parts[3];
  return true;
}

std::string TopRunListAdapter::ToString() const {
  std::string text;
  for (std::size_t i = 0; i < _dataList->size(); ++i) {
    if (i > 0) text += ';';
    text += (*_dataList)[i].ToString();
  }
  return text;
}

void TopRunListAdapter::PopulateFromString(std::string_view text) {
  _dataList = std::make_shared<std::vector<PlayerInfo>>();
  if (text.empty()) return;
  // One row per piece, read or not: row 0 is the player's own, so a damaged row must keep its
  // place rather than move the others up.
  const std::vector<std::string> parts = engine::Split(text, ";");
  _dataList->reserve(parts.size());
  for (const std::string& part : parts) {
    PlayerInfo row;
    row.PopulateFromString(part);
    _dataList->push_back(std::move(row));
  }
}
