// The scene contract: the free-reward, free-video and daily login components as UI templates
// name them, each with the settings it reads (the component's field names; parts are paths).
#include "content/UiRewardComponents.h"

#include "content/UiComponents.h"
#include "ui/popups/DailyLandingHelp.h"
#include "ui/popups/DailyLandingPopup.h"
#include "ui/popups/GetFreeRewardPopup.h"
#include "ui/popups/UIDailyTimer.h"
#include "ui/popups/WatchFreeViewPopup.h"

// Makes the free-reward, free-video and daily login components available to UI templates by name,
// and maps each one's settings onto its fields. The callbacks run while a template's tree is being
// built, so values such as delays, icon names and prefixes arrive at once, and links to other
// objects follow when the tree is complete. The popup with the daily cells holds links to them,
// and each cell in turn names its own labels, sprites and collider.
void RegisterRewardComponents(UiComponentRegistry& r) {
  r.Register<GetFreeRewardPopup>("GetFreeRewardPopup", [](GetFreeRewardPopup& popup, UiSettings& s) {
    Refer(s, "RewardBG", popup, &GetFreeRewardPopup::RewardBG);
    Refer(s, "ShowRewardIcon", popup, &GetFreeRewardPopup::ShowRewardIcon);
    Refer(s, "amountLbl", popup, &GetFreeRewardPopup::amountLbl);
    Refer(s, "titleLbl", popup, &GetFreeRewardPopup::titleLbl);
    Refer(s, "closeBtn", popup, &GetFreeRewardPopup::closeBtn);
    s.Read("delayGiftClick", popup.delayGiftClick);
    s.Read("sliverChestIcon", popup.sliverChestIcon);
    s.Read("copperChestIcon", popup.copperChestIcon);
    s.Read("goldChestIcon", popup.goldChestIcon);
  });
  // Registered without a settings callback, so this component has no keys of its own here beside
  // "type".
  r.Register<WatchFreeViewPopup>("WatchFreeViewPopup");
  r.Register<DailyLandingPopup>("DailyLandingPopup", [](DailyLandingPopup& popup, UiSettings& s) {
    // ReferAll fills one member from a list of paths, where Refer links a single object.
    ReferAll(s, "helps", popup, &DailyLandingPopup::helps);
  });
  r.Register<DailyLandingHelp>("DailyLandingHelp", [](DailyLandingHelp& cell, UiSettings& s) {
    Refer(s, "dayLbl", cell, &DailyLandingHelp::dayLbl);
    Refer(s, "rewardLbl", cell, &DailyLandingHelp::rewardLbl);
    Refer(s, "checkMskSpr", cell, &DailyLandingHelp::checkMskSpr);
    Refer(s, "backgroundInactive", cell, &DailyLandingHelp::backgroundInactive);
    Refer(s, "rewardIconSpr", cell, &DailyLandingHelp::rewardIconSpr);
    Refer(s, "getIconSpr", cell, &DailyLandingHelp::getIconSpr);
    Refer(s, "getCollider", cell, &DailyLandingHelp::getCollider);
  });
  r.Register<UIDailyTimer>("UIDailyTimer", [](UIDailyTimer& timer, UiSettings& s) {
    Refer(s, "_timerLabel", timer, &UIDailyTimer::_timerLabel);
    s.Read("prefix", timer.prefix);
  });
}
