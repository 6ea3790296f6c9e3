// Screens and popups: the weekly top-run board ("RankScreen"): pulls the week's list through the
// leaderboard's clock behind a loading popup, keeps it in the profile, and shows it with the
// player's own row, the time left in the week and, on a second tab, the medal counts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Json.h"
#include "engine/ui/Toggle.h"
#include "services/DateManager.h"
#include "services/TopRunListAdapter.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UISliderInController.h"

class MyMedalView;
class TopRunScrollView;

class RankScreen : public UIBaseScreen {
 public:
  // The tab shown.
  enum class RankPopupType : std::int32_t { HighScore = 0, Medal = 1, None = 2 };
  // How the last pull ended.
  enum class PullListResult : std::int32_t {
    NetError = 0,     // offline, or the request failed
    NoData = 1,       // the service has no board for the week
    DataError = 2,    // a reply that does not read
    ServerError = 3,  // the service refused
    Success = 4,      // the rows arrived and are stored
    None = 5,         // no pull yet, or one under way
  };

  static constexpr const char* kName = "RankScreen";
  static constexpr const char* kNoNetworkPopup = "NoNetworkPopup";
  static constexpr const char* kCloseLoadingPopup = "CloseLoadingPopup";
  // A successful pull holds this long (real time) before a show pulls again.
  static constexpr float kPullSpacing = 120;
  // The loading popup gives up after this long (game time).
  static constexpr double kGiveUpSeconds = 60;
  // The rows kept of a reply: the own row and the best twenty.
  static constexpr std::size_t kMaxRows = 21;

  static constexpr const char* kNetErrorText = "Net Error";
  static constexpr const char* kDataErrorText = "Data Error.";
  static constexpr const char* kSuccessText = "Get Successed.";
  // What a service refusal without a message of its own says.
  static constexpr const char* kNoDataText = "No Data.";
  static constexpr const char* kServerErrorText = "Server Error.";

  void Init() override;
  void Show() override;
  void Hide() override;

  RankPopupType Type() const { return type; }
  void ChangeState(RankPopupType tab);
  // The high-score tab's toggle changed.
  void ToggleGroupChange();
  // A banner, unless the player cancelled the pull.
  void SliderIn(UISliderInController::SlideInType kind, const std::string& text);
  void PullListListener(const DateManager::Reply& reply);
  // The give-up: closes the loading popup unless the pull was cancelled or has succeeded.
  void CloseLoadingPopup();
  void SetCancelShow() { cancleShow = true; }

  // The rows of a list reply: the own row first, then the board rows that read. False when the
  // reply holds no own row to put first.
  static bool ReadRows(const engine::Json& list, std::vector<PlayerInfo>& rows);

  PullListResult result() const { return _result; }
  float pullListTime() const { return _pullListTime; }
  bool cancelShow() const { return cancleShow; }

  // Template.
  engine::Handle<TopRunScrollView> highScore;
  engine::Handle<MyMedalView> medal;
  engine::Handle<engine::ui::Toggle> toggleScore;
  // The medal tab's toggle, kept in step with the high-score one.
  engine::Handle<engine::ui::Toggle> toggleMedal;

 private:
  void Pull();
  void ReadStatusReply(const std::string& text);
  void ReadListReply(const std::string& text);
  void ShowBoard();

  RankPopupType type = RankPopupType::None;
  PullListResult _result = PullListResult::None;
  float _pullListTime = 0;
  bool cancleShow = false;
};
