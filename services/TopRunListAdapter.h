// Platform services: the rows of the weekly leaderboard as the rank screen last pulled them, kept in
// the profile in a text form of their own (fields joined by ",", rows by ";").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/ArrayAdapter.h"

// One row of the board.
struct PlayerInfo {
  std::string playerName;
  int rank = 0;  // -1 for the player's own row beyond the first 100
  int highestScore = 0;
  std::string coutryCode;

  // Name, rank, score and country joined by ","; the separators of the text form cannot appear
  // in a field (names come from the server), so "," and ";" in a name or country become blanks.
  std::string ToString() const;
  // False, with the row unchanged, for a text of fewer than four fields or with a rank or score
  // that is not a decimal integer.
  bool PopulateFromString(std::string_view text);

  bool operator==(const PlayerInfo&) const = default;
};

class TopRunListAdapter : public ArrayAdapter<PlayerInfo> {
 public:
  TopRunListAdapter() = default;
  explicit TopRunListAdapter(std::shared_ptr<std::vector<PlayerInfo>> list) : ArrayAdapter(std::move(list)) {}

  std::string ToString() const;
  // Replaces the list with a new one read from the text, one row per ";"-separated piece; a piece
  // that does not read gives an empty row in its place, so one damaged row costs only itself.
  void PopulateFromString(std::string_view text);
};
