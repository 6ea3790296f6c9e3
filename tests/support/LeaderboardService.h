// Test support: a small weekly leaderboard service on the loopback server, speaking the game's
// protocol (URL/<Command>, form fields, JSON and plain-text replies), with its state in memory.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

namespace testsupport {

// Requests are answered on the server's side while the test calls the public methods from its own
// thread, so mutex_ guards players_ and serverTime_ in both.
class LeaderboardService {
 public:
  struct Player {
    std::string nick;
    std::string info;  // the user-info record as sent
    std::map<std::string, std::int64_t> scores;  // by week key
    // A stand-in's score in every week without one of its own (a board to look at by hand).
    std::optional<std::int64_t> everyWeek;
  };

  explicit LeaderboardService(int port = 0) : server_(port) {
    // Set in the body, when the mutex and the maps that Answer uses have been built; server_ is
    // already listening by then.
    server_.SetHandler([this](const RecordedRequest& r) { return Answer(r); });
  }
  // The server's thread reads the state below: it stops first.
  ~LeaderboardService() { server_.Stop(); }

  LoopbackServer& server() { return server_; }
  std::string url() const { return server_.url(); }
  int port() const { return server_.port(); }
  bool listening() const { return server_.listening(); }

  // The service's clock; unset, the machine's.
  void SetServerTime(std::int64_t seconds) {
    std::lock_guard lock(mutex_);
    serverTime_ = seconds;
  }
  // `count` stand-in players ("Runner1" 50000, "Runner2" 49000, ...) on every week's board.
  void AddStandIns(int count) {
    static const char* const kCountries[] = {"FR", "DE", "IT", "ES", "GB", "US", "BR", "JP"};
    for (int i = 0; i < count; ++i) {
      Player player;
      player.nick = "Runner" + std::to_string(i + 1);
      player.info = std::string("{\"c\":\"") + kCountries[i % 8] + "\",\"w\":\"\",\"g\":0,\"s\":0,\"b\":0,\"nick\":\"" +
                    player.nick + "\"}";
      player.everyWeek = 50000 - 1000 * i;
      AddPlayer("stand-in-" + std::to_string(i + 1), player);
    }
  }
  // Replaces the whole record under this uid, its scores included.
  void AddPlayer(const std::string& uid, Player player) {
    std::lock_guard lock(mutex_);
    players_[uid] = std::move(player);
  }
  // Returns a copy, so the caller can read it after the lock is gone.
  std::optional<Player> FindPlayer(const std::string& uid) const {
    std::lock_guard lock(mutex_);
    auto it = players_.find(uid);
    if (it == players_.end()) return std::nullopt;
    return it->second;
  }
  std::size_t PlayerCount() const {
    std::lock_guard lock(mutex_);
    return players_.size();
  }

 private:
  // Status 1 means done, 0 refused and 2 a device that must register first. The ordered type keeps
  // status ahead of msg in the text.
  static std::string Status(int status, const std::string& msg) {
    return nlohmann::ordered_json{{"status", status}, {"msg", msg}}.dump();
  }
  // A missing field reads the same as an empty one.
  static std::string Get(const RecordedRequest& r, const char* key) {
    const std::string* v = r.Field(key);
    return v ? *v : std::string();
  }
  static std::string Nick(const std::string& info) {
    // With exceptions off, bad JSON gives a discarded value that is not an object, so the nick
    // comes back empty.
    const auto json = nlohmann::json::parse(info, nullptr, false);
    if (json.is_object() && json.contains("nick") && json["nick"].is_string()) return json["nick"];
    return {};
  }
  // The first name in this list wins, whatever order the fields were sent in. Only the value
  // becomes the score key, and a request with none of them uses the empty key.
  static std::string Period(const RecordedRequest& r) {
    for (const char* key : {"month", "week", "day"})
      if (const std::string* v = r.Field(key)) return *v;
    return {};
  }

  // Holds the lock for the whole answer, so the helpers called from here must not lock again.
  // Commands that work without a registration have to stay above the check for known.
  ScriptedReply Answer(const RecordedRequest& r) {
    std::lock_guard lock(mutex_);
    const std::string command = r.path.empty() ? r.path : r.path.substr(1);
    // uuid is read only when there is no uid field; an empty uid does not fall back to it.
    const std::string uid = r.Field("uid") ? Get(r, "uid") : Get(r, "uuid");
    auto player = players_.find(uid);
    const bool known = !uid.empty() && player != players_.end();
    if (command == "GetServerTime")
      return {200, std::to_string(serverTime_ ? *serverTime_ : static_cast<std::int64_t>(std::time(nullptr)))};
    if (command == "GetUserName") return {200, known ? player->second.nick : Status(0, "unknown device")};
    if (command == "Register") {
      if (uid.empty()) return {200, Status(0, "no device id")};
      // Registering again overwrites info and nick but keeps the scores.
      Player& p = players_[uid];
      p.info = Get(r, "info");
      p.nick = Nick(p.info);
      return {200, Status(1, "registered")};
    }
    if (!known) return {200, Status(2, "unknown device")};
    if (command == "UpdateUserInfo") {
      player->second.info = Get(r, "info");
      // Info without a nick leaves the old name, unlike Register, which would blank it.
      if (const std::string nick = Nick(player->second.info); !nick.empty()) player->second.nick = nick;
      return {200, Status(1, "updated")};
    }
    if (command == "UpdateUserName") {
      player->second.nick = Get(r, "nick");
      return {200, Status(1, "updated")};
    }
    if (command == "PushScore") {
      // A new period starts at 0 and only a higher score replaces it: 300 and then 200 leaves 300.
      // Text that is not a number counts as 0.
      std::int64_t& best = player->second.scores[Period(r)];
      best = std::max<std::int64_t>(best, std::atoll(Get(r, "score").c_str()));
      return {200, Status(1, "pushed")};
    }
    if (command == "PullList") return {200, PullList(r, uid)};
    return {404, Status(0, "no such command")};
  }

  // A score pushed for the period wins over everyWeek, even when it is lower.
  static std::optional<std::int64_t> ScoreIn(const Player& p, const std::string& period) {
    if (auto it = p.scores.find(period); it != p.scores.end()) return it->second;
    return p.everyWeek;
  }

  std::string PullList(const RecordedRequest& r, const std::string& uid) {
    const std::string period = Period(r);
    std::vector<std::pair<std::int64_t, std::string>> board;
    for (const auto& [id, p] : players_)
      if (const std::optional<std::int64_t> score = ScoreIn(p, period)) board.emplace_back(*score, id);
    if (board.empty()) return Status(1, "no data");
    std::stable_sort(board.begin(), board.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const auto row = [&](int rank, const std::string& id) {
      const Player& p = players_.at(id);
      return nlohmann::ordered_json{{"r", rank}, {"s", ScoreIn(p, period).value_or(0)}, {"i", p.info}};
    };
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Stays -1 when the player has no score in the period or stands below the first 100.
    int ownRank = -1;
    for (std::size_t i = 0; i < board.size() && i < 100; ++i)
      if (board[i].second == uid) ownRank = static_cast<int>(i) + 1;
    // The first row is the asking player's own, with score 0 if there is none. Answer has checked
    // that uid is known, so at() finds it.
    list.push_back(row(ownRank, uid));
    // Both ends count from 0 and are included: start 0 and end 9 give ranks 1 to 10 after the own
    // row, eleven rows on a full board. The asking player shows up again if in that range. A
    // missing end reads as 0.
    const int start = std::max(0, std::atoi(Get(r, "start").c_str()));
    const int end = std::atoi(Get(r, "end").c_str());
    for (int i = start; i <= end && i < static_cast<int>(board.size()); ++i) list.push_back(row(i + 1, board[i].second));
    return list.dump();
  }

  LoopbackServer server_;
  mutable std::mutex mutex_;
  std::map<std::string, Player> players_;
  std::optional<std::int64_t> serverTime_;
};

}  // namespace testsupport
