// Platform services: the leaderboard's clock: the service time and its week key, the callbacks
// that wait for them, and the time left in the week.
#include "services/DateManager.h"

#include "core/RuntimeReset.h"
#include "core/util/RealTimeTracker.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "ui/framework/UISliderInController.h"

// Keeps the last service time together with the tracker reading at its arrival, and derives the
// week key and the time left from them. A caller queues callbacks with AddServerTimeCallBack, then
// calls SetRankWeekString, which either runs the queue at once or stores the score and asks for
// the time. The reply reaches GetServerTimeListener, which updates the clock and runs the queue
// with the stored score. Reset returns this static state to its start but leaves the installed
// requests alone.
DateManager::ServerRequests DateManager::requests;
std::int64_t DateManager::serverTime = -1;
// With deltaTime at 0, -1 makes CheckForNewCalc true from a tracker reading of 0 on, so the first
// SetRankWeekString fetches even without the flag.
float DateManager::time = -1;
double DateManager::deltaTime = 0;
std::optional<std::string> DateManager::RankWeekString;
std::map<std::string, DateManager::Listener, std::less<>> DateManager::serverTimeCallback;
engine::TimeSpan DateManager::span;

namespace {

bool resetRegistered = false;

// Takes the callback queued under `key` off the queue first, so that it may queue again.
DateManager::Listener TakeCallback(std::string_view key) {
  const auto it = DateManager::serverTimeCallback.find(key);
  // An empty Listener means that nothing was queued; RunQueued tests for it before sending.
  if (it == DateManager::serverTimeCallback.end()) return nullptr;
  DateManager::Listener callback = std::move(it->second);
  DateManager::serverTimeCallback.erase(it);
  return callback;
}

std::string TwoDigits(int value) {
  std::string text = engine::ToText(value);
  if (text.size() < 2) text.insert(0, 1, '0');
  return text;
}

}  // namespace

void DateManager::Track() {
  RuntimeReset::Once(resetRegistered, [] { Reset(); });
}

void DateManager::Reset() {
  serverTime = -1;
  time = -1;
  deltaTime = 0;
  RankWeekString.reset();
  serverTimeCallback.clear();
  span = engine::TimeSpan::Zero();
}

void DateManager::AddServerTimeCallBack(std::string_view key, Listener callback) {
  Track();
  serverTimeCallback.insert_or_assign(std::string(key), std::move(callback));
}

void DateManager::SetRankWeekString(int score, bool forceGetServeTime) {
  Track();
  if ((forceGetServeTime && serverTime < 1) || CheckForNewCalc()) {
    // The listener is handed only the reply text, so the score waits in the preferences until
    // GetServerTimeListener reads it back. A further call before the reply replaces it.
    engine::Preferences::SetInt(ScorePreference, score);
    if (requests.getServerTime)
      requests.getServerTime(&DateManager::GetServerTimeListener);
    else
      engine::Log::Warning("DateManager: no leaderboard manager to ask for the service time");
    return;
  }
  RunQueued(score);
}

void DateManager::GetServerTimeListener(const Reply& reply) {
  Track();
  const std::optional<std::int64_t> seconds =
      reply && !reply->empty() ? engine::ParseInt64(*reply) : std::optional<std::int64_t>();
  if (!seconds) {
    if (UISliderInController* banners = UISliderInController::Instance())
      banners->QueueSlideInTopRunTip(std::string(ConnectErrorText));
    return;
  }
  serverTime = *seconds;
  // Must be taken together with serverTime: the current service time is later worked out as
  // serverTime plus the tracker seconds since this reading.
  time = RealTimeTracker::time();
  // This call also sets deltaTime, so CheckForNewCalc now measures from this reply. It has to come
  // before RunQueued, which sends the week key.
  RankWeekString = CalcWeekRankString(TranslateServeTicksToDateTime(serverTime));
  RunQueued(engine::Preferences::GetInt(ScorePreference, 0));
}

void DateManager::RunQueued(int score) {
  const std::string week = RankWeekString.value_or(std::string());
  // The push goes out before the pull. Of the three period arguments only the week is filled;
  // month and day stay empty.
  if (Listener push = TakeCallback(PushScoreKey); push && requests.pushScore)
    requests.pushScore(score, std::string(), week, std::string(), std::move(push));
  if (Listener pull = TakeCallback(PullListKey); pull && requests.pullList)
    requests.pullList(std::string(Constants::LeaderBoardsTag), 0, Constants::topIndex, std::string(), week,
                      std::string(), std::move(pull));
}

bool DateManager::CheckForNewCalc() {
  // The sum is the tracker reading at which the service's day ends. A reply at reading 100 that
  // says 23:00 gives a deltaTime of 3600, so this turns true after 3700.
  return static_cast<double>(time) + deltaTime < static_cast<double>(RealTimeTracker::time());
}

engine::DateTime DateManager::TranslateServeTicksToDateTime(std::int64_t seconds) {
  // The argument counts seconds, whatever the name says: 86400 gives 2 January 1970.
  return engine::DateTime(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds));
}

std::string DateManager::CalcWeekRankString(const engine::DateTime& date) {
  // Seconds to the next midnight: 18:00 gives 21600.
  deltaTime = (date.Date().AddDays(1) - date).TotalSeconds();
  const int year = date.Year();
  const engine::DateTime lastDay(year, 12, 31, 0, 0, 0, date.Kind());
  // Weekdays count from Sunday as 0. 31 December 2020 is a Thursday, 4, so 28 December at 00:00,
  // with 3 whole days to go, gives "20211". In a year that ends on a Sunday the value is 0 and the
  // test below never holds.
  const int lastWeekday = lastDay.DayOfWeek();
  // Whole days, cut toward zero: the last hours before 31 December and that day itself give 0.
  const int daysToLastDay = (lastDay - date).Days();
  // The days of the year's last week that fall before its Sunday belong to the next year's week 1.
  if (daysToLastDay < lastWeekday) return engine::ToText(year + 1) + "1";
  // The week is not padded: week 5 of 2019 gives "20195" and week 33 of 2018 gives "201833". Keys
  // can be compared for equality, but neither as numbers nor as texts do they sort by time.
  return engine::ToText(year) + engine::ToText(CalcWeekOfYear(date, false));
}

int DateManager::CalcWeekOfYear(const engine::DateTime& date, bool sundayBased) {
  const int firstWeekday = engine::DateTime(date.Year(), 1, 1).DayOfWeek();
  // The offset is the number of days of the first week that fall before 1 January, and the
  // division below rounds up. 1 January 2019 is a Tuesday, so the Monday-based offset is 1: 6
  // January gives n = 7 and week 1, 7 January gives n = 8 and week 2.
  const int offset = sundayBased ? firstWeekday : (firstWeekday + 6) % 7;
  const int n = date.DayOfYear() + offset;
  return (n + 6) / 7;
}

engine::TimeSpan DateManager::CalcRemainTimeToWeekend(const engine::DateTime& date, bool sundayBased) {
  const int weekday = date.DayOfWeek();
  // Runs from 1 to 7, never 0. Monday-based, a Sunday gives 1 and a Monday gives 7, so Monday at
  // 00:00 has the full seven days left.
  const int days = sundayBased ? 7 - weekday : 7 - (weekday + 6) % 7;
  return date.Date().AddDays(days) - date;
}

engine::TimeSpan DateManager::CalcRemainTimeToWeekend() {
  Track();
  const double elapsed = static_cast<double>(RealTimeTracker::time()) - static_cast<double>(time);
  const engine::DateTime now = TranslateServeTicksToDateTime(serverTime).AddSeconds(elapsed);
  span = CalcRemainTimeToWeekend(now, false);
  return span;
}

std::string DateManager::TopRunRemainTimeToString() {
  // Before the first reply the clock would count from 1970: say nothing rather than a wrong time.
  if (serverTime < 0) return std::string();
  const engine::TimeSpan left = CalcRemainTimeToWeekend();
  if (left.Seconds() < 0 || left.Minutes() < 0 || left.Hours() < 0 || left.Days() < 0) return std::string();
  // Days are folded into the hours, which may pass 24: 2 days and 3 hours start the text with
  // "51".
  return engine::ToText(left.Days() * 24 + left.Hours()) + ":" + TwoDigits(left.Minutes()) + ":" +
         TwoDigits(left.Seconds()) + "  LEFT";
}
