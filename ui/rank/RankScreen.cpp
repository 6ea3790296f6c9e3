// Screens and popups: the rank screen's tabs, its pull of the week's list and the reading of the
// reply.
#include "ui/rank/RankScreen.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/util/RealTimeTracker.h"
#include "engine/Text.h"
#include "profile/GameDataInfo.h"
#include "services/OxaCloud.h"
#include "services/TopRunData.h"
#include "services/TopRunManager.h"
#include "ui/framework/UIScreenController.h"
#include "ui/rank/MyMedalView.h"
#include "ui/rank/RankLoadingPopup.h"
#include "ui/rank/TopRunScrollView.h"

namespace {

// Entering the screen pulls the week's list when the last pull did not succeed or is too old, then
// draws the board from whatever the profile holds. A pull arms a give-up timer, opens the loading
// popup, registers a callback and only then sends the request. The reply goes to one of three
// outcomes, by whether it is empty, carries a status mark or is a list; a list that reads is
// stored in the profile, from which the board is redrawn. The result and time of the last pull
// decide whether the next show pulls again, and the cancel flag silences banners until a new pull
// begins.
constexpr std::string_view kStatusMark = "\"status\"";
// A refusal's message is shown in a banner line.
constexpr std::size_t kMessageLength = 64;

void CloseLoading() {
  if (UIScreenController* screens = UIScreenController::Instance())
    screens->ClosePopup(std::string(RankLoadingPopup::kName));
}

// The nested user-info record of a row: a JSON text, or (from a lenient service) an object.
std::optional<engine::Json> ReadInfo(const engine::Json& value) {
  // A text that fails to parse comes back empty, just like a value of any other type, so the
  // caller has one failure case to handle.
  if (value.is_string()) return OxaCloud::ParseObject(value.get_ref<const std::string&>());
  if (value.is_object()) return value;
  return std::nullopt;
}

}  // namespace

void RankScreen::Init() {
  UIBaseScreen::Init();
  // Only the score toggle reports changes; ToggleGroupChange works out both tabs from it.
  if (engine::ui::Toggle* score = toggleScore.get()) score->onChange.Add(this, &RankScreen::ToggleGroupChange);
}

void RankScreen::Show() {
  UIBaseScreen::Show();
  ChangeState(RankPopupType::HighScore);
  // Offline, the show ends before Pull and ShowBoard, so the board is not refilled. The NetError
  // result makes the next show with a network pull whatever the spacing.
  if (!UIScreenController::CheckNetwork()) {
    if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup(std::string(kNoNetworkPopup));
    _result = PullListResult::NetError;
    SliderIn(UISliderInController::SlideInType::TopRunTip, kNetErrorText);
    return;
  }
  // After a success at 100 s, a show at 200 s reuses the stored list (100 is within 120), while
  // one at 221 s pulls again. After any other result the time does not matter.
  if (_result != PullListResult::Success || RealTimeTracker::time() - _pullListTime > kPullSpacing) Pull();
  // Runs without waiting for the reply: the stored list is on the board meanwhile, and
  // PullListListener draws it again afterwards.
  ShowBoard();
}

void RankScreen::Hide() {
  UIBaseScreen::Hide();
  // None matches neither tab, so both views go inactive and both toggles go off.
  ChangeState(RankPopupType::None);
}

void RankScreen::Pull() {
  _result = PullListResult::None;
  _pullListTime = RealTimeTracker::time();
  // A cancel holds only for the pull it was made in; from here banners and popup closing work
  // again.
  cancleShow = false;
  // Drops a timer left by an earlier pull, so this one gets its full sixty seconds.
  CancelInvoke(kCloseLoadingPopup);
  Invoke(kCloseLoadingPopup, kGiveUpSeconds, [this] { CloseLoadingPopup(); });
  if (UIScreenController* screens = UIScreenController::Instance())
    screens->PushPopup(std::string(RankLoadingPopup::kName));
  // Registered before the request below goes out, so that even an immediate reply finds its
  // listener. The handle, rather than a bare pointer, lets a reply that outlives the screen be
  // dropped.
  DateManager::AddServerTimeCallBack(DateManager::PullListKey,
                                     [self = engine::Handle<RankScreen>(this)](const DateManager::Reply& reply) {
                                       if (RankScreen* screen = self.get()) screen->PullListListener(reply);
                                     });
  // A game started without a leaderboard service has no client yet: the board's first use sets
  // it up, and its requests then fail as a service out of reach does.
  if (!DateManager::requests.pullList) TopRunManager::InstallClockRequests();
  DateManager::SetRankWeekString(0, true);
}

void RankScreen::ChangeState(RankPopupType tab) {
  type = tab;
  if (TopRunScrollView* list = highScore.get()) list->object().SetActive(tab == RankPopupType::HighScore);
  if (MyMedalView* medals = medal.get()) medals->object().SetActive(tab == RankPopupType::Medal);
  // Set without notice: the change handler is for the player's own taps.
  if (engine::ui::Toggle* score = toggleScore.get()) score->Set(tab == RankPopupType::HighScore, false);
  if (engine::ui::Toggle* medals = toggleMedal.get()) medals->Set(tab == RankPopupType::Medal, false);
}

void RankScreen::ToggleGroupChange() {
  const engine::ui::Toggle* changed = engine::ui::Toggle::current();
  // The score toggle going off means Medal, and so does a call made with no current toggle.
  ChangeState(changed && changed->value() ? RankPopupType::HighScore : RankPopupType::Medal);
}

void RankScreen::SliderIn(UISliderInController::SlideInType kind, const std::string& text) {
  if (cancleShow) return;
  if (UISliderInController* banners = UISliderInController::Instance())
    banners->QueueSlideIn(UISliderInController::SlideIn(kind, text));
}

void RankScreen::CloseLoadingPopup() {
  // Giving up only closes the popup. The callback stays registered and the result is unchanged, so
  // a late reply is still read and stored.
  if (cancleShow || _result == PullListResult::Success) return;
  CloseLoading();
}

void RankScreen::PullListListener(const DateManager::Reply& reply) {
  // A timer still pending means the give-up has not closed the popup yet. Once it has fired, or
  // after the player's cancel, there is nothing for this reply to close.
  if (IsInvoking(kCloseLoadingPopup)) {
    CancelInvoke(kCloseLoadingPopup);
    if (!cancleShow) CloseLoading();
  }
  // A reply without a value and one with an empty text both count as a network error.
  const std::string text = reply.value_or(std::string());
  if (text.empty()) {
    _result = PullListResult::NetError;
    SliderIn(UISliderInController::SlideInType::TopRunTip, kNetErrorText);
  } else if (text.find(kStatusMark) != std::string::npos) {
    ReadStatusReply(text);
  } else {
    ReadListReply(text);
  }
  GameDataInfo::Instance().TopRunHasUp(false);
  // Runs for every outcome: after a failed pull the board shows the list the profile already had.
  ShowBoard();
}

void RankScreen::ReadStatusReply(const std::string& text) {
  const std::optional<engine::Json> json = OxaCloud::ParseObject(text);
  if (!json || json->empty()) {
    _result = PullListResult::DataError;
    SliderIn(UISliderInController::SlideInType::TopRunTip, kDataErrorText);
    return;
  }
  const auto status = json->find("status");
  if (status == json->end()) return;
  // Only a status that reads as 1 means no data. Any other number, or a value that does not read
  // as one, counts as a refusal by the server.
  const bool noData = OxaCloud::ReadInt(*status) == 1;
  _result = noData ? PullListResult::NoData : PullListResult::ServerError;
  std::string message;
  if (const auto msg = json->find("msg"); msg != json->end() && msg->is_string())
    message = engine::Utf16Cut(engine::Trim(msg->get_ref<const std::string&>()), kMessageLength);
  // Trimming comes before this test, so a message of blanks alone also falls back to the fixed
  // text.
  if (message.empty()) message = noData ? kNoDataText : kServerErrorText;
  SliderIn(UISliderInController::SlideInType::TopRunTip, message);
}

void RankScreen::ReadListReply(const std::string& text) {
  const std::optional<engine::Json> json = engine::ParseJson(text);
  std::vector<PlayerInfo> rows;
  // ReadRows returns true only with at least one row, which is what makes rows.front() below
  // valid.
  if (!json || !json->is_array() || json->empty() || !ReadRows(*json, rows)) {
    _result = PullListResult::DataError;
    SliderIn(UISliderInController::SlideInType::TopRunTip, kDataErrorText);
    return;
  }
  GameDataInfo& profile = GameDataInfo::Instance();
  // The service's score for this week is the player's weekly best, even from another device.
  const std::int32_t ownScore = rows.front().highestScore;
  // The weekly best is only ever raised here: a service score of 500 leaves a local 700 alone,
  // while 900 replaces it. The score is copied out first because the rows are moved away on the
  // next line.
  if (ownScore > profile.weeklyHighestScore()) profile.ResetWeeklyHighestScore(ownScore);
  profile.PendingTopRun(TopRunListAdapter(std::make_shared<std::vector<PlayerInfo>>(std::move(rows))));
  // One save after both the best score and the list have been handed to the profile.
  profile.SaveIfDirty();
  _result = PullListResult::Success;
  SliderIn(UISliderInController::SlideInType::TopRunTip, kSuccessText);
}

bool RankScreen::ReadRows(const engine::Json& list, std::vector<PlayerInfo>& rows) {
  rows.clear();
  if (!list.is_array()) return false;
  // The limit counts rows kept, not elements read. With 25 elements of which two are skipped,
  // reading goes on to the 23rd and still yields 21 rows.
  for (std::size_t i = 0; i < list.size() && rows.size() < kMaxRows; ++i) {
    const engine::Json& element = list[i];
    const bool own = i == 0;
    // The first row is the player's own: without it no row could be told from another.
    if (!element.is_object() || element.empty()) {
      if (own) return false;
      continue;
    }
    PlayerInfo row;
    // A missing or unreadable rank or score becomes 0 and does not cost the row its place.
    if (const auto r = element.find("r"); r != element.end()) row.rank = OxaCloud::ReadInt(*r).value_or(0);
    if (const auto s = element.find("s"); s != element.end()) row.highestScore = OxaCloud::ReadInt(*s).value_or(0);
    // A row with no record at all is kept without a name; only a record that is present but empty
    // or unreadable removes a board row.
    if (const auto infoField = element.find("i"); infoField != element.end()) {
      const std::optional<engine::Json> info = ReadInfo(*infoField);
      if (info && !info->empty()) {
        if (const auto nick = info->find("nick"); nick != info->end() && nick->is_string())
          row.playerName = engine::Utf16Cut(nick->get_ref<const std::string&>(), TopRunData::MaxPlayerNameLength);
        // A code that fails the check leaves the row's default country in place.
        if (const auto c = info->find("c"); c != info->end() && c->is_string())
          if (TopRunData::IsCountryCode(c->get_ref<const std::string&>())) row.coutryCode = c->get<std::string>();
      } else if (!own) {
        // A board row whose record does not read is left out; the own row keeps its place.
        continue;
      }
    }
    rows.push_back(std::move(row));
  }
  return !rows.empty();
}

void RankScreen::ShowBoard() {
  if (TopRunScrollView* list = highScore.get()) list->FillTable();
  const TopRunData& record = GameDataInfo::Instance().TopRunData();
  if (MyMedalView* medals = medal.get())
    medals->UpdateUI(record.hasGoldMedal, record.hasSliverMedal, record.hasBronzeMedal);
}
