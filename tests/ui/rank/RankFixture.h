// Rank screen tests: the real game booted to its main menu with the leaderboard client pointed at
// a loopback service on a fixed service clock; helpers to open the rank screen, pump frames until
// the network has answered, read the board's rows and hear the top-run banners.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Web.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/UiSystem.h"
#include "profile/GameDataInfo.h"
#include "services/DateManager.h"
#include "services/OxaCloud.h"
#include "services/TopRunManager.h"
#include "support/LeaderboardService.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISlideInViews.h"
#include "ui/framework/UISliderInController.h"
#include "ui/rank/RankLoadingPopup.h"
#include "ui/rank/RankScreen.h"
#include "ui/rank/TopRunScrollView.h"

namespace ranktest {

class RankTest : public testsupport::RuntimeTest {
 protected:
  // Wednesday 3 March 2027, 12:00:00 UTC on the service's clock.
  static constexpr std::int64_t kServerTime = 1804075200;
  static constexpr const char* kDeviceId = "feedfacefeedfacefeedfacefeedface";

  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    service.SetServerTime(kServerTime);
    week = DateManager::CalcWeekRankString(DateManager::TranslateServeTicksToDateTime(kServerTime));
    rt().SetSetting(std::string(OxaCloud::UrlSetting), service.url());
    rt().SetSetting(std::string(OxaCloud::AppIdSetting), "rank-test");
    rt().SetSetting(engine::device_settings::DeviceId, kDeviceId);
    engine::WallClock::SetFixed(engine::DateTime(2027, 3, 3, 12, 0, 0, engine::DateTimeKind::Utc));
    RegisterContent(rt().resources);
    ASSERT_NE(rt().resources.LoadScene(kStartSceneName), nullptr);
    ASSERT_TRUE(Pump([] {
      const UIScreenController* screens = UIScreenController::Instance();
      const TopRunManager* manager = TopRunManager::Existing();
      const UISliderInController* banners = UISliderInController::Instance();
      return screens && screens->GetTopScreenName() == "FrontUI" && manager && manager->hasRegister() && banners &&
             banners->hasPreloadAllSlide;
    }, 3000));
    screens = UIScreenController::Instance();
    for (int i = 0; i < 16 && !screens->IsPopupQueueEmpty(); ++i) screens->ClosePopup(screens->GetCurrentPopupName());
  }

  // Another player of the week with `score`; the service ranks by score.
  void AddPlayer(const std::string& uid, const std::string& nick, std::int64_t score, const std::string& country) {
    testsupport::LeaderboardService::Player player;
    player.nick = nick;
    player.info = "{\"c\":\"" + country + "\",\"w\":\"" + week + "\",\"g\":0,\"s\":0,\"b\":0,\"nick\":\"" + nick + "\"}";
    player.scores[week] = score;
    service.AddPlayer(uid, player);
  }
  // This device's own score for the week.
  void SetOwnScore(std::int64_t score) {
    std::optional<testsupport::LeaderboardService::Player> own = service.FindPlayer(kDeviceId);
    ASSERT_TRUE(own);
    own->scores[week] = score;
    service.AddPlayer(kDeviceId, *own);
  }
  // `count` players ranked 1..count with scores 10000, 9900, ...
  void AddBoard(int count) {
    for (int i = 0; i < count; ++i)
      AddPlayer("player" + std::to_string(i), "Runner" + std::to_string(i + 1), 10000 - 100 * i, i % 2 ? "DE" : "FR");
  }

  // One frame after waiting briefly for network activity; banners shown are noted.
  void Frame(double dt = kFrame) {
    rt().Get<engine::WebSystem>().WaitForActivity(5);
    rt().Step(dt);
    NoteBanner();
  }
  template <class F>
  bool Pump(F done, int maxFrames = 2000, double dt = kFrame) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frame(dt);
    return done();
  }
  // Frames until no request runs and the loading popup has gone.
  bool Settle(int maxFrames = 2000) {
    return Pump([&] { return rt().Get<engine::WebSystem>().RunningCount() == 0 && !LoadingShows(); }, maxFrames);
  }
  // The board's pulls (the medal settlement's pull of a past week's own row is not one).
  int PullsSent() {
    int count = 0;
    for (const testsupport::RecordedRequest& r : service.server().RequestsTo("/PullList"))
      if (r.Field("end") && *r.Field("end") == "19") ++count;
    return count;
  }

  RankScreen* Open() {
    screens->PushScreen(std::string(RankScreen::kName));
    return Rank();
  }
  RankScreen* Rank() const { return dynamic_cast<RankScreen*>(screens->GetScreenFromCache(RankScreen::kName)); }
  bool LoadingShows() const { return screens->IsPopupAlreadyQueued(RankLoadingPopup::kName); }
  // Opens the screen and waits for its pull to end.
  RankScreen* OpenAndSettle() {
    RankScreen* rank = Open();
    EXPECT_NE(rank, nullptr);
    EXPECT_TRUE(Settle());
    return rank;
  }

  engine::SceneObject* Part(const std::string& path) const {
    const RankScreen* rank = Rank();
    return rank ? rank->object().FindChild(path) : nullptr;
  }
  std::string Text(const std::string& path) const {
    const engine::SceneObject* part = Part(path);
    const engine::ui::Label* label = part ? part->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->text() : "<no label at " + path + ">";
  }
  std::string SpriteName(const std::string& path) const {
    const engine::SceneObject* part = Part(path);
    const engine::ui::Sprite* sprite = part ? part->GetComponent<engine::ui::Sprite>() : nullptr;
    return sprite ? sprite->spriteName() : "<no sprite at " + path + ">";
  }
  // The board's active rows in sibling order: a header by its title, a row as "rank name score".
  std::vector<std::string> Board() const {
    std::vector<std::string> out;
    const engine::SceneObject* rows = Part("HighScore/List/Rows");
    if (!rows) return out;
    for (std::size_t i = 0; i < rows->childCount(); ++i) {
      const engine::SceneObject& row = rows->child(i);
      if (!row.activeSelf()) continue;
      const auto text = [&](const char* name) {
        const engine::SceneObject* part = row.FindChild(name);
        const engine::ui::Label* label = part ? part->GetComponent<engine::ui::Label>() : nullptr;
        return label ? label->text() : std::string();
      };
      if (row.GetComponent<TopRunTipCell>())
        out.push_back(text("Title"));
      else
        out.push_back(text("Rank") + " " + text("Name") + " " + text("Score"));
    }
    return out;
  }

  // The top-run banners shown so far and those still queued.
  std::vector<std::string> Banners() const {
    std::vector<std::string> all = shownBanners;
    if (const UISliderInController* banners = UISliderInController::Instance())
      for (const UISliderInController::SlideIn& queued : banners->queueSliderIn)
        if (queued.type == UISliderInController::SlideInType::TopRunTip) all.push_back(queued.payload);
    return all;
  }
  bool BannerSaid(const std::string& text) const {
    const std::vector<std::string> all = Banners();
    return std::find(all.begin(), all.end(), text) != all.end();
  }

  std::string FirstError() const {
    for (const engine::LogEntry& e : logs.Entries())
      if (e.level == engine::LogLevel::Error) return e.message;
    return {};
  }

  testsupport::LeaderboardService service;
  engine::LogCapture logs;
  UIScreenController* screens = nullptr;
  std::string week;

 private:
  void NoteBanner() {
    const UISliderInController* banners = UISliderInController::Instance();
    const UISlideInTopRunTip* view = banners ? banners->topRunTipSlide.get() : nullptr;
    const bool showing = view && view->object().activeInHierarchy();
    const engine::ui::Label* label = view ? view->_tipLabel.get() : nullptr;
    const std::string text = label ? label->text() : std::string();
    // The views are shown once, empty, as they are prepared: no banner yet.
    if (showing && !text.empty() && (!bannerShowing || text != bannerText)) shownBanners.push_back(text);
    bannerShowing = showing;
    bannerText = text;
  }

  std::vector<std::string> shownBanners;
  bool bannerShowing = false;
  std::string bannerText;
};

}  // namespace ranktest
