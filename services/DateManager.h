// Platform services: the leaderboard's clock. The weekly board is keyed by weeks of the service's
// clock, not the device's; this keeps the service time, the week key and the time left in the week.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

// The board's fixed values.
struct Constants {
  static constexpr std::string_view StartWeekString = "201833";  // a new player's week key
  static constexpr std::string_view LeaderBoardsTag = "Highscore";
  static constexpr int topIndex = 19;  // the last row index of a board pull
};

class DateManager {
 public:
  // A leaderboard reply: the text, or nothing when the request failed.
  using Reply = std::optional<std::string>;
  using Listener = std::function<void(const Reply&)>;

  // What the clock asks of the top-run manager. The manager installs these; until it does, a
  // fetch goes nowhere, which is what a request without an answer amounts to.
  struct ServerRequests {
    std::function<void(Listener)> getServerTime;
    // (score, month, week, day, listener)
    std::function<void(int, const std::string&, const std::string&, const std::string&, Listener)> pushScore;
    // (tag, start, end, month, week, day, listener)
    std::function<void(const std::string&, int, int, const std::string&, const std::string&, const std::string&,
                       Listener)>
        pullList;
  };
  static ServerRequests requests;

  static constexpr std::string_view PullListKey = "PullList";
  static constexpr std::string_view PushScoreKey = "PushScore";
  static constexpr std::string_view ScorePreference = "Score";
  static constexpr std::string_view ConnectErrorText = "Connect Error.";

  // Queues `callback` to run with the week key once it is known, replacing one queued before
  // under the same key ("PullList" or "PushScore").
  static void AddServerTimeCallBack(std::string_view key, Listener callback);
  // Fetches the service time when none is known (or, with the flag, when none was ever received)
  // or the service's day has ended; otherwise sends the queued push and pull at once.
  static void SetRankWeekString(int score, bool forceGetServeTime);
  // The time request's listener: a reply that is no whole number shows "Connect Error." and keeps
  // the queued callbacks for the next fetch.
  static void GetServerTimeListener(const Reply& reply);
  // True when no time was ever received or the service's day has ended since.
  static bool CheckForNewCalc();

  static engine::DateTime TranslateServeTicksToDateTime(std::int64_t seconds);
  // The week key of the date; also sets deltaTime to the seconds left in the date's day.
  static std::string CalcWeekRankString(const engine::DateTime& date);
  static int CalcWeekOfYear(const engine::DateTime& date, bool sundayBased);
  static engine::TimeSpan CalcRemainTimeToWeekend(const engine::DateTime& date, bool sundayBased);
  // The same for the service's current time (Monday-based), stored in span.
  static engine::TimeSpan CalcRemainTimeToWeekend();
  // "H:MM:SS  LEFT" of the current week; "" while the service time is unknown.
  static std::string TopRunRemainTimeToString();

  // Back to the start: no service time, no week key, nothing queued.
  static void Reset();

  static std::int64_t serverTime;
  static float time;
  static double deltaTime;
  static std::optional<std::string> RankWeekString;
  static std::map<std::string, Listener, std::less<>> serverTimeCallback;
  static engine::TimeSpan span;

 private:
  // Every entry point registers the reset with the runtime, so each runtime starts from nothing.
  static void Track();
  static void RunQueued(int score);
};
